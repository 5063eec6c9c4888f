<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="+115"/>
        <source>There is no profile to start from.</source>
        <translation>Il n&apos;y a aucun profil de départ.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A profile file named %1 exists already.</source>
        <translation>Un fichier de profil nommé %1 existe déjà.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The profile %1 cannot be copied.</source>
        <translation>Le profil %1 ne peut pas être copié.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The list of user-defined profiles cannot be read.</source>
        <translation>La liste des profils définis par l&apos;utilisateur ne peut pas être lue.</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="+127"/>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 ne peut être ni lu ni mis de côté</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilename.cpp" line="+38"/>
        <source>A profile name cannot be empty, start or end with &quot;.&quot;, hold &quot;..&quot;, &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 characters.</source>
        <translation>Un nom de profil ne peut pas être vide, commencer ou finir par &quot;.&quot;, contenir &quot;..&quot;, &quot;/&quot;, &quot;\&quot; ou des caractères de contrôle, ni dépasser %1 caractères.</translation>
    </message>
    <message>
        <location filename="../../catalogue/filefailure.cpp" line="+23"/>
        <source>access is denied</source>
        <translation>l&apos;accès est refusé</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>a folder stands in its place</source>
        <translation>un dossier se trouve à sa place</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the drive is read-only</source>
        <translation>le lecteur est en lecture seule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive is full</source>
        <translation>le lecteur est plein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="-16"/>
        <source>The profile list %1 cannot be read: %2.
Move it out of the way to start the list afresh, or make it a file you may read.</source>
        <translation>La liste de profils %1 ne peut pas être lue : %2.
Déplacez-la ailleurs pour recommencer la liste, ou faites-en un fichier que vous pouvez lire.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The profile list %1 cannot be written: %2.
Make sure it is a file you may change, in a folder you may write in.</source>
        <translation>La liste de profils %1 ne peut pas être écrite : %2.
Vérifiez qu&apos;il s&apos;agit d&apos;un fichier que vous pouvez modifier, dans un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="-135"/>
        <source>No new profile can be saved in the folder %1: %2.
Make sure you may write in that folder and that its drive has room.</source>
        <translation>Aucun nouveau profil ne peut être enregistré dans le dossier %1 : %2.
Vérifiez que vous pouvez écrire dans ce dossier et que son lecteur a de la place.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../../jobcore/failurereason.cpp" line="+69"/>
        <source>The job names no input file.</source>
        <translation>La tâche ne désigne aucun fichier d&apos;entrée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input file %1 is missing or cannot be read.</source>
        <translation>Le fichier d&apos;entrée %1 est absent ou illisible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input %1 is not a regular file.</source>
        <translation>L&apos;entrée %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output folder %1 does not exist.</source>
        <translation>Le dossier de sortie %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder %1 cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier de sortie %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The watermark picture %1 is missing.</source>
        <translation>L&apos;image du filigrane %1 est absente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path of the watermark picture holds characters the encoder cannot take.</source>
        <translation>Le chemin de l&apos;image du filigrane contient des caractères que l&apos;encodeur n&apos;accepte pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The watermark settings of the job cannot be read.</source>
        <translation>Les réglages du filigrane de la tâche sont illisibles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>La source n&apos;a pas de son à écrire dans un fichier audio seul.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the sources has sound to write into a sound-only file.</source>
        <translation>Aucune des sources n&apos;a de son à écrire dans un fichier audio seul.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H.263 takes only the picture sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not %1.</source>
        <translation>H.263 n&apos;accepte que les tailles d&apos;image 128x96, 176x144, 352x288, 704x576 et 1408x1152, pas %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not %1.</source>
        <translation>MPEG-1 n&apos;accepte que les fréquences d&apos;images standard (23,976, 24, 25, 29,97, 30, 50, 59,94, 60), pas %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This system has no MS-MPEG-4 v1 encoder.</source>
        <translation>Ce système n&apos;a pas d&apos;encodeur MS-MPEG-4 v1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no picture, though its source has pictures.</source>
        <translation>Le fichier converti ne contient aucune image, bien que sa source en ait.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no sound, though its source has sound.</source>
        <translation>Le fichier converti ne contient aucun son, bien que sa source en ait.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds neither picture nor sound.</source>
        <translation>Le fichier converti ne contient ni image ni son.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ffmpeg could not be started.</source>
        <translation>ffmpeg n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output cannot be written: %1</source>
        <translation>Impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder reported: %1</source>
        <translation>L&apos;encodeur a signalé : %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The picture (%1) is too small for the codec %2.</source>
        <translation>L&apos;image (%1) est trop petite pour le codec %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The codec %1 cannot take these settings: %2</source>
        <translation>Le codec %1 n&apos;accepte pas ces réglages : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The codec %1 cannot take these settings.</source>
        <translation>Le codec %1 n&apos;accepte pas ces réglages.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder could not be started.</source>
        <translation>L&apos;encodeur n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>The encoder ended unexpectedly (signal %1).</source>
        <translation>L&apos;encodeur s&apos;est arrêté de façon inattendue (signal %1).</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No space left on the device of the folder %1.</source>
        <translation>Plus d&apos;espace libre sur le support du dossier %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This system has no encoder named %1.</source>
        <translation>Ce système n&apos;a pas d&apos;encodeur nommé %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The source has no sound or picture to write into this output.</source>
        <translation>La source n&apos;a ni son ni image à écrire dans cette sortie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder ended with the code %1.</source>
        <translation>L&apos;encodeur s&apos;est terminé avec le code %1.</translation>
    </message>
</context>
<context>
    <name>MainPreview</name>
    <message>
        <location filename="../../player/previewengine.cpp" line="+236"/>
        <source>The file cannot be read:
%1</source>
        <translation>Le fichier ne peut pas être lu :
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../shell/MainWindowForm.ui" line="+717"/>
        <location filename="../../shell/windowmenus.cpp" line="+202"/>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="+2"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-1"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-6"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+331"/>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>Advance</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>Total progress:</source>
        <translation>Progression totale :</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Elapsed Time:</source>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remaining Time:</source>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Video Codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Video Size</source>
        <translation>Taille vidéo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+82"/>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Audio Codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sample Rate</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Output Format:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Audio Codec:</source>
        <translation>Codec audio :</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Video Size:</source>
        <translation>Taille vidéo :</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Video Bitrate:</source>
        <translation>Débit vidéo :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Video Codec:</source>
        <translation>Codec vidéo :</translation>
    </message>
    <message>
        <location filename="../../shell/windowlanguage.cpp" line="+60"/>
        <source>Velt TS Converter</source>
        <translation>Velt TS Converter</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="+61"/>
        <source>The output folder &quot;%1&quot; of the settings cannot be used. Converted files go to &quot;%2&quot;.</source>
        <translation>Le dossier de sortie &quot;%1&quot; des préférences ne peut pas être utilisé. Les fichiers convertis iront dans &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../shell/joblistactions.cpp" line="+282"/>
        <source>The folder &quot;%1&quot; cannot take the converted files. Choose a folder that exists or can be created, and in which files can be written.</source>
        <translation>Le dossier &quot;%1&quot; ne peut pas recevoir les fichiers convertis. Choisissez un dossier qui existe ou peut être créé, et dans lequel des fichiers peuvent être écrits.</translation>
    </message>
    <message>
        <location filename="../../shell/joblistface.cpp" line="+189"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output File</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <location filename="../../shell/windowclose.cpp" line="+44"/>
        <source>A conversion is running. Stop the conversion and exit?</source>
        <translation>Une conversion est en cours. Arrêter la conversion et quitter ?</translation>
    </message>
    <message>
        <location filename="../../shell/windowmenus.cpp" line="-2"/>
        <source>&amp;Open file(s)</source>
        <translation>&amp;Ouvrir des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Folder</source>
        <translation>Ouvrir un &amp;dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit      Alt+F4</source>
        <translation>&amp;Quitter      Alt+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim</source>
        <translation>Découper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ference</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check update...</source>
        <translation>&amp;Rechercher des mises à jour...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;et Snapshot Folder</source>
        <translation>&amp;Choisir le dossier des captures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Snapshot Folder</source>
        <translation>&amp;Ouvrir le dossier des captures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JPG(High Quality)</source>
        <translation>JPG (haute qualité)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG (qualité standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG (basse qualité)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Del</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lean</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selec&amp;t All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File In&amp;formation</source>
        <translation>&amp;Informations sur le fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;t File Format</source>
        <translation>&amp;Format de fichier</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="+114"/>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location filename="../../shell/windowdialogs.cpp" line="+69"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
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
        <translation>en attente</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="-81"/>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audios</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Definition Video Files</source>
        <translation>Fichiers vidéo haute définition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG2 Video Files</source>
        <translation>Fichiers vidéo MPEG2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG4 Video Files</source>
        <translation>Fichiers vidéo MPEG4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>Fichiers AVI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Systems Format Files</source>
        <translation>Fichiers Advanced Systems Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance Media Video</source>
        <translation>Vidéo Advance Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Video Format Files</source>
        <translation>Fichiers vidéo Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Time Files</source>
        <translation>Fichiers QuickTime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real Media Files</source>
        <translation>Fichiers RealMedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCD Video Files</source>
        <translation>Fichiers vidéo VCD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD Video Files</source>
        <translation>Fichiers vidéo DVD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3GP Video Files</source>
        <translation>Fichiers vidéo 3GP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows Media Video Files</source>
        <translation>Fichiers vidéo Windows Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matroska Video Files</source>
        <translation>Fichiers vidéo Matroska</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JVC Recorded MOD Video Files</source>
        <translation>Fichiers vidéo MOD de JVC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOD Video Files</source>
        <translation>Fichiers vidéo TOD</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Select one or more files to open</source>
        <translation>Sélectionnez un ou plusieurs fichiers à ouvrir</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../shell/joblistactions.cpp" line="-20"/>
        <location filename="../../shell/previewtransport.cpp" line="+196"/>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <location filename="../../shell/previewtransport.cpp" line="-23"/>
        <source>The snapshot could not be saved as %1:
%2</source>
        <translation>Impossible d&apos;enregistrer la capture sous %1 :
%2</translation>
    </message>
    <message>
        <location filename="../../shell/profilerow.cpp" line="+91"/>
        <location line="+57"/>
        <source>Load</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The recently used profile &quot;%1&quot; cannot be found; the default profile &quot;%2&quot; is used.</source>
        <translation>Le profil récemment utilisé &quot;%1&quot; est introuvable ; le profil par défaut &quot;%2&quot; est utilisé.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>Le profil « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <location filename="../../shell/shutdownafterbatch.cpp" line="+45"/>
        <source>No shutdown command is set.</source>
        <translation>Aucune commande pour éteindre l&apos;ordinateur n&apos;est définie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; could not be started.</source>
        <translation>La commande pour éteindre l&apos;ordinateur &quot;%1&quot; n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; failed (exit code %2).</source>
        <translation>La commande pour éteindre l&apos;ordinateur &quot;%1&quot; a échoué (code de sortie %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The computer was not shut down.</source>
        <translation>L&apos;ordinateur n&apos;a pas été éteint.</translation>
    </message>
    <message>
        <location filename="../../shell/batchconversion.cpp" line="+63"/>
        <source>The output folder &quot;%1&quot; cannot be created or written to. Choose another output folder.</source>
        <translation>Le dossier de sortie &quot;%1&quot; ne peut être ni créé ni modifié. Choisissez un autre dossier de sortie.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>An interrupted conversion cannot be cleaned up: none of these folders can be written to:
%1
If the converter is ended abruptly (killed, a crash, a power cut), the unfinished hidden file &quot;.NAME.converting-...&quot; stays in the output folder. The conversion goes on.</source>
        <translation>Une conversion interrompue ne peut pas être nettoyée : aucun de ces dossiers n&apos;est accessible en écriture :
%1
Si le convertisseur est arrêté brutalement (tué, plantage, coupure de courant), le fichier caché inachevé &quot;.NOM.converting-...&quot; reste dans le dossier de sortie. La conversion continue.</translation>
    </message>
    <message>
        <location filename="../../jobcore/joboutcome.cpp" line="+47"/>
        <source>Incomplete: the output ends at %1 of %2.</source>
        <translation>Incomplet : la sortie s&apos;arrête à %1 sur %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converted file was kept, but it could not be checked for picture and sound.</source>
        <translation>Le fichier converti a été conservé, mais la présence d&apos;image et de son n&apos;a pas pu y être vérifiée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The converted file is no longer in the folder &quot;%1&quot;.</source>
        <translation>Le fichier converti ne se trouve plus dans le dossier &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The converted file could not be given its name in the folder &quot;%1&quot;. It was left there under the hidden name &quot;%2&quot;.</source>
        <translation>Le fichier converti n&apos;a pas pu recevoir son nom dans le dossier &quot;%1&quot;. Il y a été laissé sous le nom caché &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../jobcore/knownfailure.cpp" line="+13"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>La source n&apos;a pas de son à écrire dans un fichier audio seul.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names the codec &quot;%1&quot;, which this program does not know.</source>
        <translation>Le profil indique le codec « %1 », que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <location filename="../../jobs/joblistediting.cpp" line="+130"/>
        <source>The name &quot;%1&quot; holds a &quot;/&quot;: a converted file is written into the output folder and cannot lead out of it. The previous name is kept.</source>
        <translation>Le nom &quot;%1&quot; contient un &quot;/&quot; : un fichier converti est écrit dans le dossier de sortie et ne peut pas en sortir. Le nom précédent est conservé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a file name. The previous name is kept.</source>
        <translation>&quot;%1&quot; ne peut pas servir de nom de fichier. Le nom précédent est conservé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another job already writes to &quot;%1&quot;. The previous name is kept.</source>
        <translation>Une autre tâche écrit déjà dans &quot;%1&quot;. Le nom précédent est conservé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the job&apos;s own source file and would be written over. The previous name is kept.</source>
        <translation>&quot;%1&quot; est le fichier source de la tâche elle-même, qui serait écrasé. Le nom précédent est conservé.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../catalogue/cataloguefiles.cpp" line="+19"/>
        <source>Cannot read profile file %1: %2</source>
        <translation>Impossible de lire le fichier de profil %1 : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read profile file %1: %2 (line %3, column %4)</source>
        <translation>Impossible de lire le fichier de profil %1 : %2 (ligne %3, colonne %4)</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>File does not exist!</source>
        <translation>Le fichier n&apos;existe pas !</translation>
    </message>
    <message>
        <location filename="../../catalogue/model.cpp" line="+34"/>
        <location line="+42"/>
        <source>Recently Used</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>All Profiles</source>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>%1 profile files could not be read. The first of them:</source>
        <translation>%1 fichiers de profil n&apos;ont pas pu être lus. Les premiers d&apos;entre eux :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The error output lists them all.</source>
        <translation>La sortie d&apos;erreur les liste tous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Load</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>NotAddedReason</name>
    <message>
        <location filename="../../jobcore/notaddedreason.cpp" line="+44"/>
        <source>The file cannot be read: it is not there.</source>
        <translation>Le fichier est illisible : il n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it may not be opened.</source>
        <translation>Le fichier est illisible : son ouverture n&apos;est pas permise.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has no file extension. Give it the extension of its kind (such as .mp4 or .mp3) and add it again.</source>
        <translation>Le fichier n&apos;a pas d&apos;extension. Donnez-lui l&apos;extension de son type (par exemple .mp4 ou .mp3) et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>It is not a media file.</source>
        <translation>Ce n&apos;est pas un fichier multimédia.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The encoder could not be started to read the file.</source>
        <translation>L&apos;encodeur n&apos;a pas pu être lancé pour lire le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds no sound or picture to convert.</source>
        <translation>Il ne contient ni son ni image à convertir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it is damaged or incomplete.</source>
        <translation>Le fichier est illisible : il est endommagé ou incomplet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not a local file.</source>
        <translation>Ce n&apos;est pas un fichier local.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Its name is not valid UTF-8 text: rename the file to add it.</source>
        <translation>Son nom n&apos;est pas un texte UTF-8 valide : renommez le fichier pour l&apos;ajouter.</translation>
    </message>
</context>
<context>
    <name>PreviewEngine</name>
    <message>
        <location filename="../../playback/audiooutput.cpp" line="+58"/>
        <source>Cannot convert %1 sample format to %2 sample format
</source>
        <translation>Impossible de convertir le format d&apos;échantillon %1 en format d&apos;échantillon %2
</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>swr_convert() failed
</source>
        <translation>Échec de swr_convert()
</translation>
    </message>
    <message>
        <location filename="../../playback/demux.cpp" line="+249"/>
        <source>%1: error while seeking.
</source>
        <translation>%1 : erreur lors du déplacement.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: error while seeking
</source>
        <translation>%1 : erreur lors du déplacement
</translation>
    </message>
    <message>
        <location line="+416"/>
        <source>%1: could not find codec parameters
</source>
        <translation>%1 : paramètres du codec introuvables
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: could not open codecs
</source>
        <translation>%1 : impossible d&apos;ouvrir les codecs
</translation>
    </message>
    <message>
        <location line="-570"/>
        <source>SDL_OpenAudio: %1
</source>
        <translation>SDL_OpenAudio : %1
</translation>
    </message>
    <message>
        <location filename="../../playback/videodecode.cpp" line="+199"/>
        <source>Cannot initialize the conversion context
</source>
        <translation>Impossible d&apos;initialiser le contexte de conversion
</translation>
    </message>
    <message>
        <location filename="../../player/previewengine.cpp" line="-171"/>
        <source>The preview cannot play because its playback library could not be loaded:
%1</source>
        <translation>L&apos;aperçu ne peut pas lire, car sa bibliothèque de lecture n&apos;a pas pu être chargée :
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/startup.cpp" line="+222"/>
        <source>Velt TS Converter is running already (process %1) but does not answer. Close or end it, then start the converter again.</source>
        <translation>Velt TS Converter est déjà en cours d&apos;exécution (processus %1) mais ne répond pas. Fermez-le ou arrêtez-le, puis relancez le convertisseur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The software lost some file(s),please visit the official website.</source>
        <translation>Des fichiers du logiciel sont manquants. Veuillez consulter le site officiel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing: %1</source>
        <translation>Manquant : %1</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <location filename="../../parameters/saveasdialog.cpp" line="+43"/>
        <source>Please enter name:</source>
        <translation>Veuillez saisir un nom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+74"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>Aucune adresse de mise à jour n&apos;est configurée : impossible de rechercher des mises à jour.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <location filename="../../parameters/userprofiles.cpp" line="+37"/>
        <source>Your input is empty, please enter again!</source>
        <translation>Votre saisie est vide, veuillez recommencer !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your input name already exists,please enter again!</source>
        <translation>Ce nom existe déjà, veuillez en saisir un autre !</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The profile &quot;%1&quot; could not be made; &quot;%2&quot; stays as it was.</source>
        <translation>Le profil « %1 » n&apos;a pas pu être créé ; « %2 » reste inchangé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile &quot;%1&quot; was made, but &quot;%2&quot; could not be removed: %3</source>
        <translation>Le profil « %1 » a été créé, mais « %2 » n&apos;a pas pu être supprimé : %3</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../shell/about.ui" line="+22"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+92"/>
        <source>Support Center: </source>
        <translation>Assistance : </translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+1"/>
        <source>HomePage:       </source>
        <translation>Site web :       </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Velt TS Converter developers. All rights reserved.</source>
        <translation>© Développeurs de Velt TS Converter. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../../shell/about.cpp" line="-16"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>errFiledialog</name>
    <message>
        <location filename="../../jobs/errfiledialog.cpp" line="+50"/>
        <source>Total %1 file(s) will be added in filelist.</source>
        <translation>Au total, %1 fichier(s) seront ajoutés à la liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The following %1 file(s) can&apos;t be added in filelist.</source>
        <translation>Les %1 fichier(s) suivants ne peuvent pas être ajoutés à la liste.</translation>
    </message>
</context>
<context>
    <name>errFiledialogForm</name>
    <message>
        <location filename="../../jobs/errFiledialog.ui" line="+17"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Files Not Added</source>
        <translation>Fichiers non ajoutés</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>exitDialog</name>
    <message>
        <location filename="../../shell/exitDialog.ui" line="+15"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Are you sure you want to exit Velt TS Converter?</source>
        <translation>Voulez-vous vraiment quitter Velt TS Converter ?</translation>
    </message>
</context>
<context>
    <name>fontSetting</name>
    <message>
        <location filename="../../editor/fontSetting.ui" line="+9"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../editor/fontsetting.cpp" line="+54"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
</context>
<context>
    <name>nextPlayer</name>
    <message>
        <location filename="../../editor/nextPlayer.ui" line="+28"/>
        <location filename="../../editor/nextplayer.cpp" line="+156"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Original Size:</source>
        <translation>Taille d&apos;origine :</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Crop Size:</source>
        <translation>Taille rognée :</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+121"/>
        <location line="+134"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="-249"/>
        <source>Trim</source>
        <translation>Découper</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start:</source>
        <translation>Début :</translation>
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
        <translation>Fin :</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Saturation:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable Watermark</source>
        <translation>Activer le filigrane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pic</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transparent</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Watermark Sizes:</source>
        <translation>Taille du filigrane :</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../editor/trimtab.cpp" line="+40"/>
        <source>The trim must start before the file&apos;s sound ends: the start %1 is after the end of the file&apos;s sound, at %2.</source>
        <translation>La découpe doit commencer avant la fin du son du fichier : le début %1 est après la fin du son du fichier, à %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The trim must start before the file&apos;s pictures end: the start %1 is after the file&apos;s last picture, at %2.</source>
        <translation>La découpe doit commencer avant la fin des images du fichier : le début %1 est après la dernière image du fichier, à %2.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>The trim must start before it ends: the start %1 is not before the end %2.</source>
        <translation>La découpe doit commencer avant sa fin : le début %1 n&apos;est pas avant la fin %2.</translation>
    </message>
    <message>
        <location filename="../../editor/nextplayer.cpp" line="+81"/>
        <source>The watermark picture could not be written; the job is converted without it.</source>
        <translation>L&apos;image du filigrane n&apos;a pas pu être écrite ; la tâche sera convertie sans elle.</translation>
    </message>
    <message>
        <location filename="../../editor/watermarktab.cpp" line="+137"/>
        <source>The text is wider than the picture: its end will be cut off.</source>
        <translation>Le texte est plus large que l&apos;image : sa fin sera coupée.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select Picture File</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The job keeps its watermark as it was until you change the watermark.</source>
        <translation>La tâche garde son filigrane tel quel jusqu&apos;à ce que vous changiez le filigrane.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The picture %1 is too large for a watermark.</source>
        <translation>L&apos;image %1 est trop grande pour un filigrane.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 cannot be read.</source>
        <translation>L&apos;image %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <location filename="../../editor/sectiontimeedit.cpp" line="+305"/>
        <source>The field keeps its time: %1 is no time. Type hours, minutes and seconds, as 01:05:30 or 010530, with minutes and seconds below 60.</source>
        <translation>Le champ garde sa valeur : %1 n&apos;est pas un temps valide. Saisissez les heures, les minutes et les secondes, par exemple 01:05:30 ou 010530, les minutes et les secondes étant inférieures à 60.</translation>
    </message>
</context>
<context>
    <name>openProgress</name>
    <message>
        <location filename="../../shell/openprogress.cpp" line="+59"/>
        <source>Add file: </source>
        <translation>Ajout du fichier : </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ShutDown</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+11"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your system will shut down in %1 seconds.</source>
        <translation>L&apos;ordinateur va s&apos;éteindre dans %1 secondes.</translation>
    </message>
</context>
<context>
    <name>openProgressForm</name>
    <message>
        <location filename="../../shell/openProgress.ui" line="+34"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ShutDown</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../shell/preferenceDialog.ui" line="+23"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+37"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+37"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Snapshot</source>
        <translation>Captures</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snapshot Folder:</source>
        <translation>Dossier des captures :</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Default Format:</source>
        <translation>Format par défaut :</translation>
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
        <translation>JPG (haute qualité)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG (qualité standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG (basse qualité)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update Setting</source>
        <translation>Préférences de mise à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for updates Automatically:</source>
        <translation>Mises à jour automatiques :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every Day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converting Done</source>
        <translation>Fin de la conversion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shut Down</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../shell/preferencedialog.cpp" line="+112"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder &quot;%1&quot; cannot be used. Enter the full path of a folder that exists or can be created.</source>
        <translation>Le dossier &quot;%1&quot; ne peut pas être utilisé. Saisissez le chemin complet d&apos;un dossier existant ou pouvant être créé.</translation>
    </message>
</context>
<context>
    <name>settingDialog</name>
    <message>
        <location filename="../../parameters/settingDialogForm.ui" line="+75"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Video Codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../jobcore/parametertable.cpp" line="+27"/>
        <source>Video Size</source>
        <translation>Taille vidéo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+117"/>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Audio Codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Sample Rate</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../parameters/settingdialog.cpp" line="+465"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="-320"/>
        <location line="+38"/>
        <source>Load</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+38"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>Le profil « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <location filename="../../jobcore/parametertable.cpp" line="+2"/>
        <source>The video size &quot;%1&quot; cannot be used. Type two even numbers from %2 to %3, such as 1280x720.</source>
        <translation>La taille vidéo &quot;%1&quot; n&apos;est pas utilisable. Saisissez deux nombres pairs de %2 à %3, par exemple 1280x720.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Video Bitrate</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video bitrate &quot;%1&quot; cannot be used. Type a number of kbit/s, such as 1500K.</source>
        <translation>Le débit vidéo &quot;%1&quot; n&apos;est pas utilisable. Saisissez un nombre en kbit/s, par exemple 1500K.</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="+154"/>
        <location line="+110"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+23"/>
        <location line="+26"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The profile could not be saved.</source>
        <translation>Le profil n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+26"/>
        <location line="+80"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="-432"/>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <location line="+365"/>
        <source>Are you sure you want to delete this?</source>
        <translation>Voulez-vous vraiment supprimer ce profil ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+59"/>
        <source>Del</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>startdlg</name>
    <message>
        <location filename="../../shell/startdlgForm.ui" line="+87"/>
        <source>Initializing:</source>
        <translation>Initialisation :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copyright (C) The Velt TS Converter authors. All rights reserved.</source>
        <translation>Copyright (C) Les auteurs de Velt TS Converter. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../../shell/startdlg.cpp" line="+33"/>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
</context>
<context>
    <name>videoInfo</name>
    <message>
        <location filename="../../jobs/videoinfo.cpp" line="+90"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>videoInfoForm</name>
    <message>
        <location filename="../../jobs/videoInfo.ui" line="+14"/>
        <source>Video Information</source>
        <translation>Informations vidéo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Properties:</source>
        <translation>Propriétés :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Source File</source>
        <translation>Fichier source</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+67"/>
        <source>File Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Codec:</source>
        <translation>Codec vidéo :</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Audio Codec:</source>
        <translation>Codec audio :</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Frame:</source>
        <translation>Images/s :</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>File Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Output File</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
