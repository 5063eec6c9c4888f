<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="+115"/>
        <source>There is no profile to start from.</source>
        <translation>There is no profile to start from.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A profile file named %1 exists already.</source>
        <translation>A profile file named %1 exists already.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The profile %1 cannot be copied.</source>
        <translation>The profile %1 cannot be copied.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The list of user-defined profiles cannot be read.</source>
        <translation>The list of user-defined profiles cannot be read.</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="+127"/>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 cannot be read and cannot be set aside</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilename.cpp" line="+38"/>
        <source>A profile name cannot be empty, start or end with &quot;.&quot;, hold &quot;..&quot;, &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 characters.</source>
        <translation>A profile name cannot be empty, start or end with &quot;.&quot;, hold &quot;..&quot;, &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 characters.</translation>
    </message>
    <message>
        <location filename="../../catalogue/filefailure.cpp" line="+23"/>
        <source>access is denied</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>a folder stands in its place</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the drive is read-only</source>
        <translation>the drive is read-only</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive is full</source>
        <translation>the drive is full</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="-16"/>
        <source>The profile list %1 cannot be read: %2.
Move it out of the way to start the list afresh, or make it a file you may read.</source>
        <translation>The profile list %1 cannot be read: %2.
Move it out of the way to start the list afresh, or make it a file you may read.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The profile list %1 cannot be written: %2.
Make sure it is a file you may change, in a folder you may write in.</source>
        <translation>The profile list %1 cannot be written: %2.
Make sure it is a file you may change, in a folder you may write in.</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="-135"/>
        <source>No new profile can be saved in the folder %1: %2.
Make sure you may write in that folder and that its drive has room.</source>
        <translation>No new profile can be saved in the folder %1: %2.
Make sure you may write in that folder and that its drive has room.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../../jobcore/failurereason.cpp" line="+69"/>
        <source>The job names no input file.</source>
        <translation>The job names no input file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input file %1 is missing or cannot be read.</source>
        <translation>The input file %1 is missing or cannot be read.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input %1 is not a regular file.</source>
        <translation>The input %1 is not a regular file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output folder %1 does not exist.</source>
        <translation>The output folder %1 does not exist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder %1 cannot be written to.</source>
        <translation>The output folder %1 cannot be written to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The watermark picture %1 is missing.</source>
        <translation>The watermark picture %1 is missing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path of the watermark picture holds characters the encoder cannot take.</source>
        <translation>The path of the watermark picture holds characters the encoder cannot take.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The watermark settings of the job cannot be read.</source>
        <translation>The watermark settings of the job cannot be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>The source has no sound to write into a sound-only file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the sources has sound to write into a sound-only file.</source>
        <translation>None of the sources has sound to write into a sound-only file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H.263 takes only the picture sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not %1.</source>
        <translation>H.263 takes only the picture sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not %1.</source>
        <translation>MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This system has no MS-MPEG-4 v1 encoder.</source>
        <translation>This system has no MS-MPEG-4 v1 encoder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no picture, though its source has pictures.</source>
        <translation>The converted file holds no picture, though its source has pictures.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no sound, though its source has sound.</source>
        <translation>The converted file holds no sound, though its source has sound.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds neither picture nor sound.</source>
        <translation>The converted file holds neither picture nor sound.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ffmpeg could not be started.</source>
        <translation>ffmpeg could not be started.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output cannot be written: %1</source>
        <translation>The output cannot be written: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder reported: %1</source>
        <translation>The encoder reported: %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The picture (%1) is too small for the codec %2.</source>
        <translation>The picture (%1) is too small for the codec %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The codec %1 cannot take these settings: %2</source>
        <translation>The codec %1 cannot take these settings: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The codec %1 cannot take these settings.</source>
        <translation>The codec %1 cannot take these settings.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder could not be started.</source>
        <translation>The encoder could not be started.</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>The encoder ended unexpectedly (signal %1).</source>
        <translation>The encoder ended unexpectedly (signal %1).</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No space left on the device of the folder %1.</source>
        <translation>No space left on the device of the folder %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This system has no encoder named %1.</source>
        <translation>This system has no encoder named %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The source has no sound or picture to write into this output.</source>
        <translation>The source has no sound or picture to write into this output.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder ended with the code %1.</source>
        <translation>The encoder ended with the code %1.</translation>
    </message>
</context>
<context>
    <name>MainPreview</name>
    <message>
        <location filename="../../player/previewengine.cpp" line="+236"/>
        <source>The file cannot be read:
%1</source>
        <translation>The file cannot be read:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../shell/MainWindowForm.ui" line="+717"/>
        <location filename="../../shell/windowmenus.cpp" line="+202"/>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="+2"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-1"/>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-6"/>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location line="+331"/>
        <source>Profile:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>Total progress:</source>
        <translation>Total progress:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Elapsed Time:</source>
        <translation>Elapsed Time:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remaining Time:</source>
        <translation>Remaining Time:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Video Codec</source>
        <translation>Video Codec</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Video Size</source>
        <translation>Video Size</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Aspect ratio</source>
        <translation>Aspect ratio</translation>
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
        <translation>Audio Codec</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Output Format:</source>
        <translation>Output Format:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Audio Codec:</source>
        <translation>Audio Codec:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Video Size:</source>
        <translation>Video Size:</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Video Bitrate:</source>
        <translation>Video Bitrate:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Video Codec:</source>
        <translation>Video Codec:</translation>
    </message>
    <message>
        <location filename="../../shell/windowlanguage.cpp" line="+60"/>
        <source>Velt TS Converter</source>
        <translation>Velt TS Converter</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="+61"/>
        <source>The output folder &quot;%1&quot; of the settings cannot be used. Converted files go to &quot;%2&quot;.</source>
        <translation>The output folder &quot;%1&quot; of the settings cannot be used. Converted files go to &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../shell/joblistactions.cpp" line="+282"/>
        <source>The folder &quot;%1&quot; cannot take the converted files. Choose a folder that exists or can be created, and in which files can be written.</source>
        <translation>The folder &quot;%1&quot; cannot take the converted files. Choose a folder that exists or can be created, and in which files can be written.</translation>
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
        <translation>Output</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output File</source>
        <translation>Output File</translation>
    </message>
    <message>
        <location filename="../../shell/windowclose.cpp" line="+44"/>
        <source>A conversion is running. Stop the conversion and exit?</source>
        <translation>A conversion is running. Stop the conversion and exit?</translation>
    </message>
    <message>
        <location filename="../../shell/windowmenus.cpp" line="-2"/>
        <source>&amp;Open file(s)</source>
        <translation>&amp;Open file(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Folder</source>
        <translation>Ope&amp;n Folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit      Alt+F4</source>
        <translation>E&amp;xit      Alt+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ference</source>
        <translation>Pre&amp;ference</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check update...</source>
        <translation>&amp;Check update...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;et Snapshot Folder</source>
        <translation>S&amp;et Snapshot Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Snapshot Folder</source>
        <translation>Ope&amp;n Snapshot Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+1"/>
        <source>&amp;Add Files...</source>
        <translation>&amp;Add Files...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Del</source>
        <translation>&amp;Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lean</source>
        <translation>C&amp;lean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selec&amp;t All</source>
        <translation>Selec&amp;t All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File In&amp;formation</source>
        <translation>File In&amp;formation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;t File Format</source>
        <translation>Se&amp;t File Format</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="+114"/>
        <source>Add File(s)</source>
        <translation>Add File(s)</translation>
    </message>
    <message>
        <location filename="../../shell/windowdialogs.cpp" line="+69"/>
        <source>Preferences</source>
        <translation>Preferences</translation>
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
        <translation>waiting</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="-81"/>
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audios</source>
        <translation>Audios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Definition Video Files</source>
        <translation>High Definition Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG2 Video Files</source>
        <translation>MPEG2 Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG4 Video Files</source>
        <translation>MPEG4 Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>AVI Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Systems Format Files</source>
        <translation>Advanced Systems Format Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance Media Video</source>
        <translation>Advance Media Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Video Format Files</source>
        <translation>Flash Video Format Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Time Files</source>
        <translation>Quick Time Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real Media Files</source>
        <translation>Real Media Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCD Video Files</source>
        <translation>VCD Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD Video Files</source>
        <translation>DVD Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3GP Video Files</source>
        <translation>3GP Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows Media Video Files</source>
        <translation>Windows Media Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matroska Video Files</source>
        <translation>Matroska Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JVC Recorded MOD Video Files</source>
        <translation>JVC Recorded MOD Video Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOD Video Files</source>
        <translation>TOD Video Files</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Select one or more files to open</source>
        <translation>Select one or more files to open</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../shell/joblistactions.cpp" line="-20"/>
        <location filename="../../shell/previewtransport.cpp" line="+196"/>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <location filename="../../shell/previewtransport.cpp" line="-23"/>
        <source>The snapshot could not be saved as %1:
%2</source>
        <translation>The snapshot could not be saved as %1:
%2</translation>
    </message>
    <message>
        <location filename="../../shell/profilerow.cpp" line="+91"/>
        <location line="+57"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The recently used profile &quot;%1&quot; cannot be found; the default profile &quot;%2&quot; is used.</source>
        <translation>The recently used profile &quot;%1&quot; cannot be found; the default profile &quot;%2&quot; is used.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>The profile &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <location filename="../../shell/shutdownafterbatch.cpp" line="+45"/>
        <source>No shutdown command is set.</source>
        <translation>No shutdown command is set.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; could not be started.</source>
        <translation>The shutdown command &quot;%1&quot; could not be started.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; failed (exit code %2).</source>
        <translation>The shutdown command &quot;%1&quot; failed (exit code %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The computer was not shut down.</source>
        <translation>The computer was not shut down.</translation>
    </message>
    <message>
        <location filename="../../shell/batchconversion.cpp" line="+63"/>
        <source>The output folder &quot;%1&quot; cannot be created or written to. Choose another output folder.</source>
        <translation>The output folder &quot;%1&quot; cannot be created or written to. Choose another output folder.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>An interrupted conversion cannot be cleaned up: none of these folders can be written to:
%1
If the converter is ended abruptly (killed, a crash, a power cut), the unfinished hidden file &quot;.NAME.converting-...&quot; stays in the output folder. The conversion goes on.</source>
        <translation>An interrupted conversion cannot be cleaned up: none of these folders can be written to:
%1
If the converter is ended abruptly (killed, a crash, a power cut), the unfinished hidden file &quot;.NAME.converting-...&quot; stays in the output folder. The conversion goes on.</translation>
    </message>
    <message>
        <location filename="../../jobcore/joboutcome.cpp" line="+47"/>
        <source>Incomplete: the output ends at %1 of %2.</source>
        <translation>Incomplete: the output ends at %1 of %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converted file was kept, but it could not be checked for picture and sound.</source>
        <translation>The converted file was kept, but it could not be checked for picture and sound.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The converted file is no longer in the folder &quot;%1&quot;.</source>
        <translation>The converted file is no longer in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The converted file could not be given its name in the folder &quot;%1&quot;. It was left there under the hidden name &quot;%2&quot;.</source>
        <translation>The converted file could not be given its name in the folder &quot;%1&quot;. It was left there under the hidden name &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../jobcore/knownfailure.cpp" line="+13"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>The source has no sound to write into a sound-only file.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names the codec &quot;%1&quot;, which this program does not know.</source>
        <translation>The profile names the codec &quot;%1&quot;, which this program does not know.</translation>
    </message>
    <message>
        <location filename="../../jobs/joblistediting.cpp" line="+130"/>
        <source>The name &quot;%1&quot; holds a &quot;/&quot;: a converted file is written into the output folder and cannot lead out of it. The previous name is kept.</source>
        <translation>The name &quot;%1&quot; holds a &quot;/&quot;: a converted file is written into the output folder and cannot lead out of it. The previous name is kept.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a file name. The previous name is kept.</source>
        <translation>&quot;%1&quot; is not a file name. The previous name is kept.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another job already writes to &quot;%1&quot;. The previous name is kept.</source>
        <translation>Another job already writes to &quot;%1&quot;. The previous name is kept.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the job&apos;s own source file and would be written over. The previous name is kept.</source>
        <translation>&quot;%1&quot; is the job&apos;s own source file and would be written over. The previous name is kept.</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../catalogue/cataloguefiles.cpp" line="+19"/>
        <source>Cannot read profile file %1: %2</source>
        <translation>Cannot read profile file %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read profile file %1: %2 (line %3, column %4)</source>
        <translation>Cannot read profile file %1: %2 (line %3, column %4)</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>File does not exist!</source>
        <translation>File does not exist!</translation>
    </message>
    <message>
        <location filename="../../catalogue/model.cpp" line="+34"/>
        <location line="+42"/>
        <source>Recently Used</source>
        <translation>Recently Used</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>All Profiles</source>
        <translation>All Profiles</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>%1 profile files could not be read. The first of them:</source>
        <translation>%1 profile files could not be read. The first of them:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The error output lists them all.</source>
        <translation>The error output lists them all.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>NotAddedReason</name>
    <message>
        <location filename="../../jobcore/notaddedreason.cpp" line="+44"/>
        <source>The file cannot be read: it is not there.</source>
        <translation>The file cannot be read: it is not there.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it may not be opened.</source>
        <translation>The file cannot be read: it may not be opened.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has no file extension. Give it the extension of its kind (such as .mp4 or .mp3) and add it again.</source>
        <translation>It has no file extension. Give it the extension of its kind (such as .mp4 or .mp3) and add it again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>It is not a media file.</source>
        <translation>It is not a media file.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The encoder could not be started to read the file.</source>
        <translation>The encoder could not be started to read the file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds no sound or picture to convert.</source>
        <translation>It holds no sound or picture to convert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it is damaged or incomplete.</source>
        <translation>The file cannot be read: it is damaged or incomplete.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not a local file.</source>
        <translation>It is not a local file.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Its name is not valid UTF-8 text: rename the file to add it.</source>
        <translation>Its name is not valid UTF-8 text: rename the file to add it.</translation>
    </message>
</context>
<context>
    <name>PreviewEngine</name>
    <message>
        <location filename="../../playback/audiooutput.cpp" line="+58"/>
        <source>Cannot convert %1 sample format to %2 sample format
</source>
        <translation>Cannot convert %1 sample format to %2 sample format
</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>swr_convert() failed
</source>
        <translation>swr_convert() failed
</translation>
    </message>
    <message>
        <location filename="../../playback/demux.cpp" line="+249"/>
        <source>%1: error while seeking.
</source>
        <translation>%1: error while seeking.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: error while seeking
</source>
        <translation>%1: error while seeking
</translation>
    </message>
    <message>
        <location line="+416"/>
        <source>%1: could not find codec parameters
</source>
        <translation>%1: could not find codec parameters
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: could not open codecs
</source>
        <translation>%1: could not open codecs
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
        <translation>Cannot initialize the conversion context
</translation>
    </message>
    <message>
        <location filename="../../player/previewengine.cpp" line="-171"/>
        <source>The preview cannot play because its playback library could not be loaded:
%1</source>
        <translation>The preview cannot play because its playback library could not be loaded:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/startup.cpp" line="+222"/>
        <source>Velt TS Converter is running already (process %1) but does not answer. Close or end it, then start the converter again.</source>
        <translation>Velt TS Converter is running already (process %1) but does not answer. Close or end it, then start the converter again.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The software lost some file(s),please visit the official website.</source>
        <translation>The software lost some file(s),please visit the official website.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing: %1</source>
        <translation>Missing: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <location filename="../../parameters/saveasdialog.cpp" line="+43"/>
        <source>Please enter name:</source>
        <translation>Please enter name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+74"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>No update address is configured, so updates cannot be checked.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <location filename="../../parameters/userprofiles.cpp" line="+37"/>
        <source>Your input is empty, please enter again!</source>
        <translation>Your input is empty, please enter again!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your input name already exists,please enter again!</source>
        <translation>Your input name already exists,please enter again!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The profile &quot;%1&quot; could not be made; &quot;%2&quot; stays as it was.</source>
        <translation>The profile &quot;%1&quot; could not be made; &quot;%2&quot; stays as it was.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile &quot;%1&quot; was made, but &quot;%2&quot; could not be removed: %3</source>
        <translation>The profile &quot;%1&quot; was made, but &quot;%2&quot; could not be removed: %3</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../shell/about.ui" line="+22"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+92"/>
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
    <name>errFiledialog</name>
    <message>
        <location filename="../../jobs/errfiledialog.cpp" line="+50"/>
        <source>Total %1 file(s) will be added in filelist.</source>
        <translation>Total %1 file(s) will be added in filelist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The following %1 file(s) can&apos;t be added in filelist.</source>
        <translation>The following %1 file(s) can&apos;t be added in filelist.</translation>
    </message>
</context>
<context>
    <name>errFiledialogForm</name>
    <message>
        <location filename="../../jobs/errFiledialog.ui" line="+17"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Files Not Added</source>
        <translation>Files Not Added</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>exitDialog</name>
    <message>
        <location filename="../../shell/exitDialog.ui" line="+15"/>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>Are you sure you want to exit Velt TS Converter?</source>
        <translation>Are you sure you want to exit Velt TS Converter?</translation>
    </message>
</context>
<context>
    <name>fontSetting</name>
    <message>
        <location filename="../../editor/fontSetting.ui" line="+9"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../editor/fontsetting.cpp" line="+54"/>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Bold Italic</translation>
    </message>
</context>
<context>
    <name>nextPlayer</name>
    <message>
        <location filename="../../editor/nextPlayer.ui" line="+28"/>
        <location filename="../../editor/nextplayer.cpp" line="+156"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Top:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Right:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bottom:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Original Size:</source>
        <translation>Original Size:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Crop Size:</source>
        <translation>Crop Size:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+121"/>
        <location line="+134"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="-249"/>
        <source>Trim</source>
        <translation>Trim</translation>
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
        <translation>End:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Watermark</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable Watermark</source>
        <translation>Enable Watermark</translation>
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
        <translation>Picture</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pic</source>
        <translation>Pic</translation>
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
        <translation>Transparent</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Watermark Sizes:</source>
        <translation>Watermark Sizes:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../editor/trimtab.cpp" line="+40"/>
        <source>The trim must start before the file&apos;s sound ends: the start %1 is after the end of the file&apos;s sound, at %2.</source>
        <translation>The trim must start before the file&apos;s sound ends: the start %1 is after the end of the file&apos;s sound, at %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The trim must start before the file&apos;s pictures end: the start %1 is after the file&apos;s last picture, at %2.</source>
        <translation>The trim must start before the file&apos;s pictures end: the start %1 is after the file&apos;s last picture, at %2.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>The trim must start before it ends: the start %1 is not before the end %2.</source>
        <translation>The trim must start before it ends: the start %1 is not before the end %2.</translation>
    </message>
    <message>
        <location filename="../../editor/nextplayer.cpp" line="+81"/>
        <source>The watermark picture could not be written; the job is converted without it.</source>
        <translation>The watermark picture could not be written; the job is converted without it.</translation>
    </message>
    <message>
        <location filename="../../editor/watermarktab.cpp" line="+137"/>
        <source>The text is wider than the picture: its end will be cut off.</source>
        <translation>The text is wider than the picture: its end will be cut off.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select Picture File</source>
        <translation>Select Picture File</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The job keeps its watermark as it was until you change the watermark.</source>
        <translation>The job keeps its watermark as it was until you change the watermark.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The picture %1 is too large for a watermark.</source>
        <translation>The picture %1 is too large for a watermark.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 cannot be read.</source>
        <translation>The picture %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../../editor/sectiontimeedit.cpp" line="+305"/>
        <source>The field keeps its time: %1 is no time. Type hours, minutes and seconds, as 01:05:30 or 010530, with minutes and seconds below 60.</source>
        <translation>The field keeps its time: %1 is no time. Type hours, minutes and seconds, as 01:05:30 or 010530, with minutes and seconds below 60.</translation>
    </message>
</context>
<context>
    <name>openProgress</name>
    <message>
        <location filename="../../shell/openprogress.cpp" line="+59"/>
        <source>Add file: </source>
        <translation>Add file: </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ShutDown</source>
        <translation>ShutDown</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+11"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your system will shut down in %1 seconds.</source>
        <translation>Your system will shut down in %1 seconds.</translation>
    </message>
</context>
<context>
    <name>openProgressForm</name>
    <message>
        <location filename="../../shell/openProgress.ui" line="+34"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ShutDown</source>
        <translation>ShutDown</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../shell/preferenceDialog.ui" line="+23"/>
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
        <location filename="../../shell/preferencedialog.cpp" line="+112"/>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder &quot;%1&quot; cannot be used. Enter the full path of a folder that exists or can be created.</source>
        <translation>The folder &quot;%1&quot; cannot be used. Enter the full path of a folder that exists or can be created.</translation>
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
        <translation>Video Codec</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../jobcore/parametertable.cpp" line="+27"/>
        <source>Video Size</source>
        <translation>Video Size</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aspect ratio</source>
        <translation>Aspect ratio</translation>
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
        <translation>Audio Codec</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../parameters/settingdialog.cpp" line="+465"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Profile:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="-320"/>
        <location line="+38"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+38"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>The profile &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <location filename="../../jobcore/parametertable.cpp" line="+2"/>
        <source>The video size &quot;%1&quot; cannot be used. Type two even numbers from %2 to %3, such as 1280x720.</source>
        <translation>The video size &quot;%1&quot; cannot be used. Type two even numbers from %2 to %3, such as 1280x720.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Video Bitrate</source>
        <translation>Video Bitrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video bitrate &quot;%1&quot; cannot be used. Type a number of kbit/s, such as 1500K.</source>
        <translation>The video bitrate &quot;%1&quot; cannot be used. Type a number of kbit/s, such as 1500K.</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="+154"/>
        <location line="+110"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+23"/>
        <location line="+26"/>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The profile could not be saved.</source>
        <translation>The profile could not be saved.</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+26"/>
        <location line="+80"/>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="-432"/>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Are you sure you want to delete this?</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+59"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>startdlg</name>
    <message>
        <location filename="../../shell/startdlgForm.ui" line="+87"/>
        <source>Initializing:</source>
        <translation>Initializing:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copyright (C) The Velt TS Converter authors. All rights reserved.</source>
        <translation>Copyright (C) The Velt TS Converter authors. All rights reserved.</translation>
    </message>
    <message>
        <location filename="../../shell/startdlg.cpp" line="+33"/>
        <source>Loading</source>
        <translation>Loading</translation>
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
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>videoInfoForm</name>
    <message>
        <location filename="../../jobs/videoInfo.ui" line="+14"/>
        <source>Video Information</source>
        <translation>Video Information</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Properties:</source>
        <translation>Properties:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Source File</source>
        <translation>Source File</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+67"/>
        <source>File Format:</source>
        <translation>File Format:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Codec:</source>
        <translation>Video Codec:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Audio Codec:</source>
        <translation>Audio Codec:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Frame:</source>
        <translation>Video Frame:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>File Size:</source>
        <translation>File Size:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Output File</source>
        <translation>Output File</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
