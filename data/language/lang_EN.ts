<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+84"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>No update address is configured, so updates cannot be checked.</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../forms/about.ui" line="+22"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+83"/>
        <source>Support Center: </source>
        <translation>Support Center: </translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+1"/>
        <source>HomePage:       </source>
        <translation>HomePage:       </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Velt TS Converter developers. All rights reserved.</source>
        <translation>© Velt TS Converter developers. All rights reserved.</translation>
    </message>
    <message>
        <location filename="../../shell/about.cpp" line="-16"/>
        <source>About</source>
        <translation>About</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Are you sure you want to exit VeltVideoConverter?</source>
        <translation>Are you sure you want to exit VeltVideoConverter?</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../forms/preferenceDialog.ui" line="+23"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output Folder:</source>
        <translation>Output Folder:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+37"/>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+37"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snapshot Folder:</source>
        <translation>Snapshot Folder:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Default Format:</source>
        <translation>Default Format:</translation>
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
        <translation>JPG(High Quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG(Standard Quality)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG(Low Quality)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update Setting</source>
        <translation>Update Setting</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for updates Automatically:</source>
        <translation>Check for updates Automatically:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every Day</source>
        <translation>Every Day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Week</source>
        <translation>Every Week</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Month</source>
        <translation>Every Month</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converting Done</source>
        <translation>Converting Done</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Action:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do Nothing</source>
        <translation>Do Nothing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shut Down</source>
        <translation>Shut Down</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../shell/preferencedialog.cpp" line="+107"/>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
</TS>
