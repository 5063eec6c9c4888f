<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="+115"/>
        <source>There is no profile to start from.</source>
        <translation>Es gibt kein Profil, von dem ausgegangen werden kann.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A profile file named %1 exists already.</source>
        <translation>Eine Profildatei namens %1 gibt es bereits.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The profile %1 cannot be copied.</source>
        <translation>Das Profil %1 kann nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The list of user-defined profiles cannot be read.</source>
        <translation>Die Liste der benutzerdefinierten Profile kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="+127"/>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 kann weder gelesen noch beiseitegelegt werden</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilename.cpp" line="+38"/>
        <source>A profile name cannot be empty, start or end with &quot;.&quot;, hold &quot;..&quot;, &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 characters.</source>
        <translation>Ein Profilname darf nicht leer sein, nicht mit &quot;.&quot; beginnen oder enden, weder &quot;..&quot;, &quot;/&quot;, &quot;\&quot; noch Steuerzeichen enthalten und nicht länger als %1 Zeichen sein.</translation>
    </message>
    <message>
        <location filename="../../catalogue/filefailure.cpp" line="+23"/>
        <source>access is denied</source>
        <translation>der Zugriff wird verweigert</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>a folder stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the drive is read-only</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive is full</source>
        <translation>das Laufwerk ist voll</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="-16"/>
        <source>The profile list %1 cannot be read: %2.
Move it out of the way to start the list afresh, or make it a file you may read.</source>
        <translation>Die Profilliste %1 kann nicht gelesen werden: %2.
Verschieben Sie sie an einen anderen Ort, um die Liste neu zu beginnen, oder machen Sie sie zu einer Datei, die Sie lesen dürfen.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The profile list %1 cannot be written: %2.
Make sure it is a file you may change, in a folder you may write in.</source>
        <translation>Die Profilliste %1 kann nicht geschrieben werden: %2.
Stellen Sie sicher, dass sie eine Datei ist, die Sie ändern dürfen, in einem Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="-135"/>
        <source>No new profile can be saved in the folder %1: %2.
Make sure you may write in that folder and that its drive has room.</source>
        <translation>Im Ordner %1 kann kein neues Profil gespeichert werden: %2.
Stellen Sie sicher, dass Sie in diesen Ordner schreiben dürfen und sein Laufwerk Platz hat.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../../jobcore/failurereason.cpp" line="+69"/>
        <source>The job names no input file.</source>
        <translation>Der Auftrag nennt keine Eingabedatei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input file %1 is missing or cannot be read.</source>
        <translation>Die Eingabedatei %1 fehlt oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input %1 is not a regular file.</source>
        <translation>Die Eingabe %1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output folder %1 does not exist.</source>
        <translation>Der Ausgabeordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder %1 cannot be written to.</source>
        <translation>In den Ausgabeordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The watermark picture %1 is missing.</source>
        <translation>Das Wasserzeichenbild %1 fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path of the watermark picture holds characters the encoder cannot take.</source>
        <translation>Der Pfad des Wasserzeichenbildes enthält Zeichen, die der Encoder nicht annimmt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The watermark settings of the job cannot be read.</source>
        <translation>Die Wasserzeichen-Einstellungen des Auftrags können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>Die Quelle hat keinen Ton für eine reine Tondatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the sources has sound to write into a sound-only file.</source>
        <translation>Keine der Quellen hat Ton für eine reine Tondatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H.263 takes only the picture sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not %1.</source>
        <translation>H.263 nimmt nur die Bildgrößen 128x96, 176x144, 352x288, 704x576 und 1408x1152 an, nicht %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not %1.</source>
        <translation>MPEG-1 nimmt nur die Standard-Bildraten (23,976, 24, 25, 29,97, 30, 50, 59,94, 60) an, nicht %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This system has no MS-MPEG-4 v1 encoder.</source>
        <translation>Dieses System hat keinen MS-MPEG-4-v1-Encoder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no picture, though its source has pictures.</source>
        <translation>Die konvertierte Datei enthält kein Bild, obwohl ihre Quelle Bilder hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no sound, though its source has sound.</source>
        <translation>Die konvertierte Datei enthält keinen Ton, obwohl ihre Quelle Ton hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds neither picture nor sound.</source>
        <translation>Die konvertierte Datei enthält weder Bild noch Ton.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ffmpeg could not be started.</source>
        <translation>ffmpeg konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output cannot be written: %1</source>
        <translation>Die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder reported: %1</source>
        <translation>Der Encoder meldete: %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The picture (%1) is too small for the codec %2.</source>
        <translation>Das Bild (%1) ist zu klein für den Codec %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The codec %1 cannot take these settings: %2</source>
        <translation>Der Codec %1 nimmt diese Einstellungen nicht an: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The codec %1 cannot take these settings.</source>
        <translation>Der Codec %1 nimmt diese Einstellungen nicht an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder could not be started.</source>
        <translation>Der Encoder konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>The encoder ended unexpectedly (signal %1).</source>
        <translation>Der Encoder wurde unerwartet beendet (Signal %1).</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No space left on the device of the folder %1.</source>
        <translation>Kein Speicherplatz mehr auf dem Datenträger des Ordners %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This system has no encoder named %1.</source>
        <translation>Dieses System hat keinen Encoder namens %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The source has no sound or picture to write into this output.</source>
        <translation>Die Quelle hat weder Ton noch Bild für diese Ausgabe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder ended with the code %1.</source>
        <translation>Der Encoder endete mit dem Code %1.</translation>
    </message>
</context>
<context>
    <name>MainPreview</name>
    <message>
        <location filename="../../player/previewengine.cpp" line="+236"/>
        <source>The file cannot be read:
%1</source>
        <translation>Die Datei kann nicht gelesen werden:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../shell/MainWindowForm.ui" line="+717"/>
        <location filename="../../shell/windowmenus.cpp" line="+202"/>
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="+2"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-1"/>
        <source>Clear All</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-6"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+331"/>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>Advance</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>Total progress:</source>
        <translation>Gesamtfortschritt:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Elapsed Time:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remaining Time:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Video Codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Video Size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+82"/>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Audio Codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Audio Codec:</source>
        <translation>Audiocodec:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Video Size:</source>
        <translation>Videogröße:</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Video Bitrate:</source>
        <translation>Videobitrate:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Video Codec:</source>
        <translation>Videocodec:</translation>
    </message>
    <message>
        <location filename="../../shell/windowlanguage.cpp" line="+60"/>
        <source>Velt TS Converter</source>
        <translation>Velt TS Converter</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="+61"/>
        <source>The output folder &quot;%1&quot; of the settings cannot be used. Converted files go to &quot;%2&quot;.</source>
        <translation>Der Ausgabeordner &quot;%1&quot; aus den Einstellungen kann nicht verwendet werden. Konvertierte Dateien werden in &quot;%2&quot; gespeichert.</translation>
    </message>
    <message>
        <location filename="../../shell/joblistactions.cpp" line="+282"/>
        <source>The folder &quot;%1&quot; cannot take the converted files. Choose a folder that exists or can be created, and in which files can be written.</source>
        <translation>Der Ordner &quot;%1&quot; kann die konvertierten Dateien nicht aufnehmen. Wählen Sie einen Ordner, der existiert oder angelegt werden kann und in dem Dateien geschrieben werden können.</translation>
    </message>
    <message>
        <location filename="../../shell/joblistface.cpp" line="+189"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <location filename="../../shell/windowclose.cpp" line="+44"/>
        <source>A conversion is running. Stop the conversion and exit?</source>
        <translation>Eine Konvertierung läuft. Konvertierung abbrechen und das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../../shell/windowmenus.cpp" line="-2"/>
        <source>&amp;Open file(s)</source>
        <translation>Datei(en) ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit      Alt+F4</source>
        <translation>&amp;Beenden      Alt+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ference</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check update...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;et Snapshot Folder</source>
        <translation>Schnappschussordner &amp;festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Snapshot Folder</source>
        <translation>Schnappschussordner &amp;öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JPG(High Quality)</source>
        <translation>JPG (hohe Qualität)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG (Standardqualität)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG (niedrige Qualität)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Files...</source>
        <translation>Dateien &amp;hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Del</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lean</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selec&amp;t All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File In&amp;formation</source>
        <translation>Datei&amp;informationen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;t File Format</source>
        <translation>&amp;Dateiformat</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="+114"/>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <location filename="../../shell/windowdialogs.cpp" line="+69"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../shell/windowmenus.cpp" line="-22"/>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location filename="../../jobcore/jobstate.cpp" line="+26"/>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="-81"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audios</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Definition Video Files</source>
        <translation>HD-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG2 Video Files</source>
        <translation>MPEG2-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG4 Video Files</source>
        <translation>MPEG4-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>AVI-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Systems Format Files</source>
        <translation>Advanced-Systems-Format-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance Media Video</source>
        <translation>Advance-Media-Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Video Format Files</source>
        <translation>Flash-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Time Files</source>
        <translation>QuickTime-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real Media Files</source>
        <translation>RealMedia-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCD Video Files</source>
        <translation>VCD-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD Video Files</source>
        <translation>DVD-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3GP Video Files</source>
        <translation>3GP-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows Media Video Files</source>
        <translation>Windows-Media-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matroska Video Files</source>
        <translation>Matroska-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JVC Recorded MOD Video Files</source>
        <translation>JVC-MOD-Videodateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOD Video Files</source>
        <translation>TOD-Videodateien</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Select one or more files to open</source>
        <translation>Eine oder mehrere Dateien zum Öffnen auswählen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../shell/joblistactions.cpp" line="-20"/>
        <location filename="../../shell/previewtransport.cpp" line="+196"/>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../../shell/previewtransport.cpp" line="-23"/>
        <source>The snapshot could not be saved as %1:
%2</source>
        <translation>Der Schnappschuss konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <location filename="../../shell/profilerow.cpp" line="+91"/>
        <location line="+57"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The recently used profile &quot;%1&quot; cannot be found; the default profile &quot;%2&quot; is used.</source>
        <translation>Das zuletzt verwendete Profil &quot;%1&quot; wurde nicht gefunden; stattdessen wird das Standardprofil &quot;%2&quot; verwendet.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>Das Profil „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../shell/shutdownafterbatch.cpp" line="+45"/>
        <source>No shutdown command is set.</source>
        <translation>Es ist kein Befehl zum Herunterfahren eingestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; could not be started.</source>
        <translation>Der Befehl zum Herunterfahren &quot;%1&quot; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; failed (exit code %2).</source>
        <translation>Der Befehl zum Herunterfahren &quot;%1&quot; ist fehlgeschlagen (Rückgabewert %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The computer was not shut down.</source>
        <translation>Der Computer wurde nicht heruntergefahren.</translation>
    </message>
    <message>
        <location filename="../../shell/batchconversion.cpp" line="+63"/>
        <source>The output folder &quot;%1&quot; cannot be created or written to. Choose another output folder.</source>
        <translation>Der Ausgabeordner &quot;%1&quot; kann nicht angelegt oder beschrieben werden. Wählen Sie einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>An interrupted conversion cannot be cleaned up: none of these folders can be written to:
%1
If the converter is ended abruptly (killed, a crash, a power cut), the unfinished hidden file &quot;.NAME.converting-...&quot; stays in the output folder. The conversion goes on.</source>
        <translation>Eine abgebrochene Konvertierung kann nicht aufgeräumt werden: Keiner dieser Ordner kann beschrieben werden:
%1
Wird der Konverter abrupt beendet (abgeschossen, abgestürzt, Stromausfall), bleibt die unfertige versteckte Datei &quot;.NAME.converting-...&quot; im Ausgabeordner. Die Konvertierung läuft weiter.</translation>
    </message>
    <message>
        <location filename="../../jobcore/joboutcome.cpp" line="+47"/>
        <source>Incomplete: the output ends at %1 of %2.</source>
        <translation>Unvollständig: Die Ausgabe endet bei %1 von %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converted file was kept, but it could not be checked for picture and sound.</source>
        <translation>Die konvertierte Datei wurde behalten, konnte aber nicht auf Bild und Ton geprüft werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The converted file is no longer in the folder &quot;%1&quot;.</source>
        <translation>Die konvertierte Datei ist nicht mehr im Ordner &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The converted file could not be given its name in the folder &quot;%1&quot;. It was left there under the hidden name &quot;%2&quot;.</source>
        <translation>Die konvertierte Datei konnte ihren Namen nicht erhalten. Sie wurde im Ordner &quot;%1&quot; unter dem versteckten Namen &quot;%2&quot; belassen.</translation>
    </message>
    <message>
        <location filename="../../jobcore/knownfailure.cpp" line="+13"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>Die Quelle hat keinen Ton, der sich in eine reine Tondatei schreiben ließe.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names the codec &quot;%1&quot;, which this program does not know.</source>
        <translation>Das Profil nennt den Codec „%1“, den dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <location filename="../../jobs/joblistediting.cpp" line="+130"/>
        <source>The name &quot;%1&quot; holds a &quot;/&quot;: a converted file is written into the output folder and cannot lead out of it. The previous name is kept.</source>
        <translation>Der Name &quot;%1&quot; enthält ein &quot;/&quot;: Eine konvertierte Datei wird in den Ausgabeordner geschrieben und kann nicht aus ihm herausführen. Der bisherige Name bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a file name. The previous name is kept.</source>
        <translation>&quot;%1&quot; ist kein Dateiname. Der bisherige Name bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another job already writes to &quot;%1&quot;. The previous name is kept.</source>
        <translation>Ein anderer Auftrag schreibt bereits nach &quot;%1&quot;. Der bisherige Name bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the job&apos;s own source file and would be written over. The previous name is kept.</source>
        <translation>&quot;%1&quot; ist die Quelldatei des Auftrags selbst und würde überschrieben. Der bisherige Name bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../catalogue/cataloguefiles.cpp" line="+19"/>
        <source>Cannot read profile file %1: %2</source>
        <translation>Profildatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read profile file %1: %2 (line %3, column %4)</source>
        <translation>Profildatei %1 kann nicht gelesen werden: %2 (Zeile %3, Spalte %4)</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>File does not exist!</source>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <location filename="../../catalogue/model.cpp" line="+34"/>
        <location line="+42"/>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>All Profiles</source>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>%1 profile files could not be read. The first of them:</source>
        <translation>%1 Profildateien konnten nicht gelesen werden. Die ersten davon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The error output lists them all.</source>
        <translation>Die Fehlerausgabe listet sie alle auf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>NotAddedReason</name>
    <message>
        <location filename="../../jobcore/notaddedreason.cpp" line="+44"/>
        <source>The file cannot be read: it is not there.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it may not be opened.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie darf nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has no file extension. Give it the extension of its kind (such as .mp4 or .mp3) and add it again.</source>
        <translation>Die Datei hat keine Dateiendung. Geben Sie ihr die Endung ihrer Art (etwa .mp4 oder .mp3) und fügen Sie sie erneut hinzu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>It is not a media file.</source>
        <translation>Es ist keine Mediendatei.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The encoder could not be started to read the file.</source>
        <translation>Der Encoder konnte zum Lesen der Datei nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds no sound or picture to convert.</source>
        <translation>Sie enthält weder Ton noch Bild zum Umwandeln.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it is damaged or incomplete.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not a local file.</source>
        <translation>Es ist keine lokale Datei.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Its name is not valid UTF-8 text: rename the file to add it.</source>
        <translation>Ihr Name ist kein gültiger UTF-8-Text: Benennen Sie die Datei um, um sie hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>PreviewEngine</name>
    <message>
        <location filename="../../playback/audiooutput.cpp" line="+58"/>
        <source>Cannot convert %1 sample format to %2 sample format
</source>
        <translation>Das Sampleformat %1 kann nicht in das Sampleformat %2 umgewandelt werden
</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>swr_convert() failed
</source>
        <translation>swr_convert() ist fehlgeschlagen
</translation>
    </message>
    <message>
        <location filename="../../playback/demux.cpp" line="+249"/>
        <source>%1: error while seeking.
</source>
        <translation>%1: Fehler beim Springen.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: error while seeking
</source>
        <translation>%1: Fehler beim Springen
</translation>
    </message>
    <message>
        <location line="+416"/>
        <source>%1: could not find codec parameters
</source>
        <translation>%1: Codec-Parameter nicht gefunden
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: could not open codecs
</source>
        <translation>%1: Codecs konnten nicht geöffnet werden
</translation>
    </message>
    <message>
        <location line="-570"/>
        <source>SDL_OpenAudio: %1
</source>
        <translation>SDL_OpenAudio: %1
</translation>
    </message>
    <message>
        <location filename="../../playback/videodecode.cpp" line="+199"/>
        <source>Cannot initialize the conversion context
</source>
        <translation>Der Umwandlungskontext kann nicht eingerichtet werden
</translation>
    </message>
    <message>
        <location filename="../../player/previewengine.cpp" line="-171"/>
        <source>The preview cannot play because its playback library could not be loaded:
%1</source>
        <translation>Die Vorschau kann nicht abspielen, weil ihre Wiedergabebibliothek nicht geladen werden konnte:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/startup.cpp" line="+222"/>
        <source>Velt TS Converter is running already (process %1) but does not answer. Close or end it, then start the converter again.</source>
        <translation>Velt TS Converter läuft bereits (Prozess %1), antwortet aber nicht. Schließen oder beenden Sie ihn und starten Sie den Converter dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The software lost some file(s),please visit the official website.</source>
        <translation>Dem Programm fehlen Dateien. Bitte besuchen Sie die offizielle Webseite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing: %1</source>
        <translation>Es fehlt: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <location filename="../../parameters/saveasdialog.cpp" line="+43"/>
        <source>Please enter name:</source>
        <translation>Bitte Namen eingeben:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+74"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>Es ist keine Update-Adresse eingerichtet, daher kann nicht nach Updates gesucht werden.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <location filename="../../parameters/userprofiles.cpp" line="+37"/>
        <source>Your input is empty, please enter again!</source>
        <translation>Die Eingabe ist leer, bitte erneut eingeben!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your input name already exists,please enter again!</source>
        <translation>Dieser Name ist bereits vorhanden, bitte einen anderen eingeben!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The profile &quot;%1&quot; could not be made; &quot;%2&quot; stays as it was.</source>
        <translation>Das Profil „%1“ konnte nicht angelegt werden; „%2“ bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile &quot;%1&quot; was made, but &quot;%2&quot; could not be removed: %3</source>
        <translation>Das Profil „%1“ wurde angelegt, aber „%2“ konnte nicht entfernt werden: %3</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../shell/about.ui" line="+22"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+92"/>
        <source>Support Center: </source>
        <translation>Support-Center: </translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+1"/>
        <source>HomePage:       </source>
        <translation>Webseite:       </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Velt TS Converter developers. All rights reserved.</source>
        <translation>© Entwickler von Velt TS Converter. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../../shell/about.cpp" line="-16"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>errFiledialog</name>
    <message>
        <location filename="../../jobs/errfiledialog.cpp" line="+50"/>
        <source>Total %1 file(s) will be added in filelist.</source>
        <translation>Insgesamt werden %1 Datei(en) zur Liste hinzugefügt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The following %1 file(s) can&apos;t be added in filelist.</source>
        <translation>Die folgenden %1 Datei(en) können nicht zur Liste hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>errFiledialogForm</name>
    <message>
        <location filename="../../jobs/errFiledialog.ui" line="+17"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Files Not Added</source>
        <translation>Nicht hinzugefügte Dateien</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>exitDialog</name>
    <message>
        <location filename="../../shell/exitDialog.ui" line="+15"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Are you sure you want to exit Velt TS Converter?</source>
        <translation>Velt TS Converter wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>fontSetting</name>
    <message>
        <location filename="../../editor/fontSetting.ui" line="+9"/>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../editor/fontsetting.cpp" line="+54"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
</context>
<context>
    <name>nextPlayer</name>
    <message>
        <location filename="../../editor/nextPlayer.ui" line="+28"/>
        <location filename="../../editor/nextplayer.cpp" line="+156"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Original Size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Crop Size:</source>
        <translation>Zuschnittgröße:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+121"/>
        <location line="+134"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="-249"/>
        <source>Trim</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+36"/>
        <location line="+36"/>
        <location line="+323"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable Watermark</source>
        <translation>Wasserzeichen aktivieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pic</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transparent</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Watermark Sizes:</source>
        <translation>Wasserzeichengröße:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../editor/trimtab.cpp" line="+40"/>
        <source>The trim must start before the file&apos;s sound ends: the start %1 is after the end of the file&apos;s sound, at %2.</source>
        <translation>Der gekürzte Bereich muss beginnen, bevor der Ton der Datei endet: Der Anfang %1 liegt nach dem Ende des Tons der Datei bei %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The trim must start before the file&apos;s pictures end: the start %1 is after the file&apos;s last picture, at %2.</source>
        <translation>Der gekürzte Bereich muss beginnen, bevor die Bilder der Datei enden: Der Anfang %1 liegt nach dem letzten Bild der Datei bei %2.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>The trim must start before it ends: the start %1 is not before the end %2.</source>
        <translation>Der gekürzte Bereich muss vor seinem Ende beginnen: Der Anfang %1 liegt nicht vor dem Ende %2.</translation>
    </message>
    <message>
        <location filename="../../editor/nextplayer.cpp" line="+81"/>
        <source>The watermark picture could not be written; the job is converted without it.</source>
        <translation>Das Wasserzeichenbild konnte nicht geschrieben werden; der Auftrag wird ohne es konvertiert.</translation>
    </message>
    <message>
        <location filename="../../editor/watermarktab.cpp" line="+137"/>
        <source>The text is wider than the picture: its end will be cut off.</source>
        <translation>Der Text ist breiter als das Bild: sein Ende wird abgeschnitten.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select Picture File</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The job keeps its watermark as it was until you change the watermark.</source>
        <translation>Der Auftrag behält sein bisheriges Wasserzeichen, bis Sie das Wasserzeichen ändern.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The picture %1 is too large for a watermark.</source>
        <translation>Das Bild %1 ist für ein Wasserzeichen zu groß.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 cannot be read.</source>
        <translation>Das Bild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../editor/sectiontimeedit.cpp" line="+305"/>
        <source>The field keeps its time: %1 is no time. Type hours, minutes and seconds, as 01:05:30 or 010530, with minutes and seconds below 60.</source>
        <translation>Das Feld behält seine Zeit: %1 ist keine Zeitangabe. Geben Sie Stunden, Minuten und Sekunden ein, etwa 01:05:30 oder 010530, Minuten und Sekunden unter 60.</translation>
    </message>
</context>
<context>
    <name>openProgress</name>
    <message>
        <location filename="../../shell/openprogress.cpp" line="+59"/>
        <source>Add file: </source>
        <translation>Datei wird hinzugefügt: </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ShutDown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+11"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your system will shut down in %1 seconds.</source>
        <translation>Der Computer wird in %1 Sekunden heruntergefahren.</translation>
    </message>
</context>
<context>
    <name>openProgressForm</name>
    <message>
        <location filename="../../shell/openProgress.ui" line="+34"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ShutDown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../shell/preferenceDialog.ui" line="+23"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+37"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+37"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snapshot Folder:</source>
        <translation>Schnappschussordner:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Default Format:</source>
        <translation>Standardformat:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(High Quality)</source>
        <translation>JPG (hohe Qualität)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG (Standardqualität)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG (niedrige Qualität)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update Setting</source>
        <translation>Update-Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for updates Automatically:</source>
        <translation>Automatisch nach Updates suchen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every Day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converting Done</source>
        <translation>Nach der Konvertierung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../shell/preferencedialog.cpp" line="+112"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder &quot;%1&quot; cannot be used. Enter the full path of a folder that exists or can be created.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht verwendet werden. Geben Sie den vollständigen Pfad eines Ordners ein, der existiert oder angelegt werden kann.</translation>
    </message>
</context>
<context>
    <name>settingDialog</name>
    <message>
        <location filename="../../parameters/settingDialogForm.ui" line="+75"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Video Codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../jobcore/parametertable.cpp" line="+27"/>
        <source>Video Size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+117"/>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Audio Codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../parameters/settingdialog.cpp" line="+465"/>
        <source>Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="-320"/>
        <location line="+38"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+38"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>Das Profil „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../jobcore/parametertable.cpp" line="+2"/>
        <source>The video size &quot;%1&quot; cannot be used. Type two even numbers from %2 to %3, such as 1280x720.</source>
        <translation>Die Videogröße &quot;%1&quot; ist nicht verwendbar. Geben Sie zwei gerade Zahlen von %2 bis %3 ein, zum Beispiel 1280x720.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Video Bitrate</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video bitrate &quot;%1&quot; cannot be used. Type a number of kbit/s, such as 1500K.</source>
        <translation>Die Videobitrate &quot;%1&quot; ist nicht verwendbar. Geben Sie eine Zahl in kbit/s ein, zum Beispiel 1500K.</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="+154"/>
        <location line="+110"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+23"/>
        <location line="+26"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The profile could not be saved.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+26"/>
        <location line="+80"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="-432"/>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <location line="+365"/>
        <source>Are you sure you want to delete this?</source>
        <translation>Soll dieses Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+59"/>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>startdlg</name>
    <message>
        <location filename="../../shell/startdlgForm.ui" line="+87"/>
        <source>Initializing:</source>
        <translation>Initialisierung:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copyright (C) The Velt TS Converter authors. All rights reserved.</source>
        <translation>Copyright (C) Die Autoren von Velt TS Converter. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../../shell/startdlg.cpp" line="+33"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>videoInfo</name>
    <message>
        <location filename="../../jobs/videoinfo.cpp" line="+90"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>videoInfoForm</name>
    <message>
        <location filename="../../jobs/videoInfo.ui" line="+14"/>
        <source>Video Information</source>
        <translation>Videoinformationen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Properties:</source>
        <translation>Eigenschaften:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Source File</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+67"/>
        <source>File Format:</source>
        <translation>Dateiformat:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Codec:</source>
        <translation>Videocodec:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Audio Codec:</source>
        <translation>Audiocodec:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Frame:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
