<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+84"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>Es ist keine Update-Adresse eingerichtet, daher kann nicht nach Updates gesucht werden.</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../forms/about.ui" line="+22"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+83"/>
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
    <name>exitDialog</name>
    <message>
        <location filename="../../forms/exitDialog.ui" line="+15"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <source>Are you sure you want to exit VeltVideoConverter?</source>
        <translation>VeltVideoConverter wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../forms/preferenceDialog.ui" line="+23"/>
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
        <translation>Bilderordner:</translation>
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
        <location filename="../../shell/preferencedialog.cpp" line="+107"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
</TS>
