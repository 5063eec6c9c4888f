<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="+115"/>
        <source>There is no profile to start from.</source>
        <translation>元にするプロファイルがありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A profile file named %1 exists already.</source>
        <translation>%1 という名前のプロファイルファイルは既に存在します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The profile %1 cannot be copied.</source>
        <translation>プロファイル %1 をコピーできません。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The list of user-defined profiles cannot be read.</source>
        <translation>ユーザー定義プロファイルの一覧を読み込めません。</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="+127"/>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 は読み込めず、退避することもできません</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilename.cpp" line="+38"/>
        <source>A profile name cannot be empty, start or end with &quot;.&quot;, hold &quot;..&quot;, &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 characters.</source>
        <translation>プロファイル名は空にできず、&quot;.&quot; で始まったり終わったりできず、&quot;..&quot;、&quot;/&quot;、&quot;\&quot;、制御文字を含めることも、%1 文字を超えることもできません。</translation>
    </message>
    <message>
        <location filename="../../catalogue/filefailure.cpp" line="+23"/>
        <source>access is denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>a folder stands in its place</source>
        <translation>その場所にフォルダーがあります</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the drive is read-only</source>
        <translation>ドライブが読み取り専用です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive is full</source>
        <translation>ドライブがいっぱいです</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelistfile.cpp" line="-16"/>
        <source>The profile list %1 cannot be read: %2.
Move it out of the way to start the list afresh, or make it a file you may read.</source>
        <translation>プロファイル一覧 %1 を読み込めません: %2。
一覧を新しく始めるにはこれを別の場所へ移動するか、読み取り可能なファイルにしてください。</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The profile list %1 cannot be written: %2.
Make sure it is a file you may change, in a folder you may write in.</source>
        <translation>プロファイル一覧 %1 に書き込めません: %2。
それが変更可能なファイルで、書き込み可能なフォルダーにあることを確認してください。</translation>
    </message>
    <message>
        <location filename="../../catalogue/profilelists.cpp" line="-135"/>
        <source>No new profile can be saved in the folder %1: %2.
Make sure you may write in that folder and that its drive has room.</source>
        <translation>フォルダー %1 に新しいプロファイルを保存できません: %2。
そのフォルダーに書き込めること、およびドライブに空きがあることを確認してください。</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../../jobcore/failurereason.cpp" line="+69"/>
        <source>The job names no input file.</source>
        <translation>ジョブに入力ファイルが指定されていません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input file %1 is missing or cannot be read.</source>
        <translation>入力ファイル %1 が見つからないか、読み取れません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The input %1 is not a regular file.</source>
        <translation>入力 %1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output folder %1 does not exist.</source>
        <translation>出力フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder %1 cannot be written to.</source>
        <translation>出力フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The watermark picture %1 is missing.</source>
        <translation>透かし画像 %1 が見つかりません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path of the watermark picture holds characters the encoder cannot take.</source>
        <translation>透かし画像のパスに、エンコーダーが扱えない文字が含まれています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The watermark settings of the job cannot be read.</source>
        <translation>ジョブの透かし設定を読み取れません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>オーディオのみのファイルに書き込むオーディオがソースにありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the sources has sound to write into a sound-only file.</source>
        <translation>オーディオのみのファイルに書き込むオーディオがどのソースにもありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H.263 takes only the picture sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not %1.</source>
        <translation>H.263 で使える画像サイズは 128x96、176x144、352x288、704x576、1408x1152 のみで、%1 は使えません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not %1.</source>
        <translation>MPEG-1 で使えるフレームレートは標準の値 (23.976、24、25、29.97、30、50、59.94、60) のみで、%1 は使えません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This system has no MS-MPEG-4 v1 encoder.</source>
        <translation>このシステムには MS-MPEG-4 v1 エンコーダーがありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no picture, though its source has pictures.</source>
        <translation>変換したファイルに画像がありません（ソースには画像があります）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds no sound, though its source has sound.</source>
        <translation>変換したファイルにオーディオがありません（ソースにはオーディオがあります）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converted file holds neither picture nor sound.</source>
        <translation>変換したファイルには画像もオーディオもありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ffmpeg could not be started.</source>
        <translation>ffmpeg を起動できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output cannot be written: %1</source>
        <translation>出力を書き込めません: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder reported: %1</source>
        <translation>エンコーダーからの報告: %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The picture (%1) is too small for the codec %2.</source>
        <translation>画像 (%1) はコーデック %2 には小さすぎます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The codec %1 cannot take these settings: %2</source>
        <translation>コーデック %1 はこの設定を受け付けません: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The codec %1 cannot take these settings.</source>
        <translation>コーデック %1 はこの設定を受け付けません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder could not be started.</source>
        <translation>エンコーダーを起動できませんでした。</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>The encoder ended unexpectedly (signal %1).</source>
        <translation>エンコーダーが予期せず終了しました (シグナル %1)。</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No space left on the device of the folder %1.</source>
        <translation>フォルダー %1 のデバイスに空き容量がありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This system has no encoder named %1.</source>
        <translation>このシステムには %1 という名前のエンコーダーがありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The source has no sound or picture to write into this output.</source>
        <translation>この出力に書き込むオーディオも画像もソースにありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The encoder ended with the code %1.</source>
        <translation>エンコーダーはコード %1 で終了しました。</translation>
    </message>
</context>
<context>
    <name>MainPreview</name>
    <message>
        <location filename="../../player/previewengine.cpp" line="+236"/>
        <source>The file cannot be read:
%1</source>
        <translation>ファイルを読み込めません：
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../shell/MainWindowForm.ui" line="+717"/>
        <location filename="../../shell/windowmenus.cpp" line="+202"/>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="+2"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-1"/>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../shell/windowmenus.cpp" line="-6"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+331"/>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>Advance</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Destination:</source>
        <translation>出力先:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>Total progress:</source>
        <translation>全体の進行状況:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Elapsed Time:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remaining Time:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Video Codec</source>
        <translation>ビデオコーデック</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Video Size</source>
        <translation>ビデオサイズ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Aspect ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+82"/>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Audio Codec</source>
        <translation>オーディオコーデック</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frame rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Audio Codec:</source>
        <translation>オーディオコーデック:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Video Size:</source>
        <translation>ビデオサイズ:</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Video Bitrate:</source>
        <translation>ビデオビットレート:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Video Codec:</source>
        <translation>ビデオコーデック:</translation>
    </message>
    <message>
        <location filename="../../shell/windowlanguage.cpp" line="+60"/>
        <source>Velt TS Converter</source>
        <translation>Velt TS Converter</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="+61"/>
        <source>The output folder &quot;%1&quot; of the settings cannot be used. Converted files go to &quot;%2&quot;.</source>
        <translation>環境設定の出力フォルダー &quot;%1&quot; は使用できません。変換したファイルは &quot;%2&quot; に保存されます。</translation>
    </message>
    <message>
        <location filename="../../shell/joblistface.cpp" line="+189"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Original</source>
        <translation>元の長さ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output</source>
        <translation>出力の長さ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output File</source>
        <translation>出力ファイル</translation>
    </message>
    <message>
        <location filename="../../shell/windowclose.cpp" line="+44"/>
        <source>A conversion is running. Stop the conversion and exit?</source>
        <translation>変換を実行中です。変換を中止して終了しますか？</translation>
    </message>
    <message>
        <location filename="../../shell/windowmenus.cpp" line="-2"/>
        <source>&amp;Open file(s)</source>
        <translation>ファイルを開く(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Folder</source>
        <translation>フォルダーを開く(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit      Alt+F4</source>
        <translation>終了(&amp;X)      Alt+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim</source>
        <translation>カット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop</source>
        <translation>クロップ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Support</source>
        <translation>サポート(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ference</source>
        <translation>環境設定(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check update...</source>
        <translation>更新の確認(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;et Snapshot Folder</source>
        <translation>スナップショットフォルダーの設定(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ope&amp;n Snapshot Folder</source>
        <translation>スナップショットフォルダーを開く(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JPG(High Quality)</source>
        <translation>JPG（高画質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG（標準画質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG（低画質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Files...</source>
        <translation>ファイルの追加(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Del</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lean</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selec&amp;t All</source>
        <translation>すべて選択(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File In&amp;formation</source>
        <translation>ファイル情報(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;t File Format</source>
        <translation>ファイル形式(&amp;T)</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="+114"/>
        <source>Add File(s)</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <location filename="../../shell/windowdialogs.cpp" line="+69"/>
        <source>Preferences</source>
        <translation>環境設定</translation>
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
        <translation>待機中</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location filename="../../shell/jobadding.cpp" line="-81"/>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audios</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Definition Video Files</source>
        <translation>ハイビジョン ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG2 Video Files</source>
        <translation>MPEG2 ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MPEG4 Video Files</source>
        <translation>MPEG4 ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>AVI ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Systems Format Files</source>
        <translation>Advanced Systems Format ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance Media Video</source>
        <translation>Advance Media ビデオ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Video Format Files</source>
        <translation>Flash ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Time Files</source>
        <translation>QuickTime ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real Media Files</source>
        <translation>RealMedia ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCD Video Files</source>
        <translation>VCD ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD Video Files</source>
        <translation>DVD ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3GP Video Files</source>
        <translation>3GP ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows Media Video Files</source>
        <translation>Windows Media ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matroska Video Files</source>
        <translation>Matroska ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JVC Recorded MOD Video Files</source>
        <translation>JVC 録画 MOD ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOD Video Files</source>
        <translation>TOD ビデオ ファイル</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Select one or more files to open</source>
        <translation>開くファイルを1つ以上選択してください</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../shell/joblistactions.cpp" line="+262"/>
        <location filename="../../shell/previewtransport.cpp" line="+196"/>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location filename="../../shell/previewtransport.cpp" line="-23"/>
        <source>The snapshot could not be saved as %1:
%2</source>
        <translation>スナップショットを %1 として保存できませんでした:
%2</translation>
    </message>
    <message>
        <location filename="../../shell/profilerow.cpp" line="+91"/>
        <location line="+57"/>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The recently used profile &quot;%1&quot; cannot be found; the default profile &quot;%2&quot; is used.</source>
        <translation>最近使ったプロファイル &quot;%1&quot; が見つかりません。既定のプロファイル &quot;%2&quot; を使います。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>プロファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <location filename="../../shell/shutdownafterbatch.cpp" line="+45"/>
        <source>No shutdown command is set.</source>
        <translation>シャットダウンのコマンドが設定されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; could not be started.</source>
        <translation>シャットダウンのコマンド &quot;%1&quot; を開始できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The shutdown command &quot;%1&quot; failed (exit code %2).</source>
        <translation>シャットダウンのコマンド &quot;%1&quot; が失敗しました (終了コード %2)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The computer was not shut down.</source>
        <translation>コンピューターはシャットダウンされませんでした。</translation>
    </message>
    <message>
        <location filename="../../shell/batchconversion.cpp" line="+63"/>
        <source>The output folder &quot;%1&quot; cannot be created or written to. Choose another output folder.</source>
        <translation>出力フォルダー &quot;%1&quot; を作成できないか、書き込めません。別の出力フォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>An interrupted conversion cannot be cleaned up: none of these folders can be written to:
%1
If the converter is ended abruptly (killed, a crash, a power cut), the unfinished hidden file &quot;.NAME.converting-...&quot; stays in the output folder. The conversion goes on.</source>
        <translation>中断された変換の後始末ができません。次のフォルダーのいずれにも書き込めません:
%1
変換中にコンバーターが突然終了すると (強制終了、クラッシュ、停電など)、書きかけの隠しファイル &quot;.NAME.converting-...&quot; が出力フォルダーに残ります。変換は続行されます。</translation>
    </message>
    <message>
        <location filename="../../jobcore/joboutcome.cpp" line="+47"/>
        <source>Incomplete: the output ends at %1 of %2.</source>
        <translation>未完了: 出力は %2 のうち %1 で終わっています。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converted file was kept, but it could not be checked for picture and sound.</source>
        <translation>変換したファイルは残しましたが、画像とオーディオの有無を確認できませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The converted file is no longer in the folder &quot;%1&quot;.</source>
        <translation>変換したファイルはフォルダー &quot;%1&quot; にもうありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The converted file could not be given its name in the folder &quot;%1&quot;. It was left there under the hidden name &quot;%2&quot;.</source>
        <translation>変換したファイルに名前を付けられませんでした。フォルダー &quot;%1&quot; に隠しファイル &quot;%2&quot; として残っています。</translation>
    </message>
    <message>
        <location filename="../../jobcore/knownfailure.cpp" line="+13"/>
        <source>The source has no sound to write into a sound-only file.</source>
        <translation>ソースにオーディオがないため、オーディオのみのファイルに書き出せません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names the codec &quot;%1&quot;, which this program does not know.</source>
        <translation>プロファイルが指定するコーデック「%1」は、このプログラムでは認識できません。</translation>
    </message>
    <message>
        <location filename="../../shell/joblistactions.cpp" line="+20"/>
        <source>The folder &quot;%1&quot; cannot take the converted files. Choose a folder that exists or can be created, and in which files can be written.</source>
        <translation>フォルダー &quot;%1&quot; には変換したファイルを保存できません。存在するか作成でき、ファイルを書き込めるフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../jobs/joblistediting.cpp" line="+130"/>
        <source>The name &quot;%1&quot; holds a &quot;/&quot;: a converted file is written into the output folder and cannot lead out of it. The previous name is kept.</source>
        <translation>名前 &quot;%1&quot; には &quot;/&quot; が含まれています。変換したファイルは出力フォルダーに書き込まれ、その外には出られません。前の名前のままにします。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a file name. The previous name is kept.</source>
        <translation>&quot;%1&quot; はファイル名になりません。前の名前のままにします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another job already writes to &quot;%1&quot;. The previous name is kept.</source>
        <translation>別のジョブがすでに &quot;%1&quot; に書き込みます。前の名前のままにします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the job&apos;s own source file and would be written over. The previous name is kept.</source>
        <translation>&quot;%1&quot; はこのジョブの元ファイルそのもので、上書きされてしまいます。前の名前のままにします。</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../../catalogue/cataloguefiles.cpp" line="+19"/>
        <source>Cannot read profile file %1: %2</source>
        <translation>プロファイルファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read profile file %1: %2 (line %3, column %4)</source>
        <translation>プロファイルファイル %1 を読み込めません: %2 (%3 行目、%4 列目)</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>File does not exist!</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <location filename="../../catalogue/model.cpp" line="+34"/>
        <location line="+42"/>
        <source>Recently Used</source>
        <translation>最近使用したもの</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>All Profiles</source>
        <translation>すべてのプロファイル</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>%1 profile files could not be read. The first of them:</source>
        <translation>%1 個のプロファイルファイルを読み込めませんでした。最初のもの:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The error output lists them all.</source>
        <translation>すべての一覧はエラー出力にあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
</context>
<context>
    <name>NotAddedReason</name>
    <message>
        <location filename="../../jobcore/notaddedreason.cpp" line="+44"/>
        <source>The file cannot be read: it is not there.</source>
        <translation>ファイルを読み取れません: ファイルがありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it may not be opened.</source>
        <translation>ファイルを読み取れません: 開く権限がありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It has no file extension. Give it the extension of its kind (such as .mp4 or .mp3) and add it again.</source>
        <translation>ファイルに拡張子がありません。種類に合った拡張子（.mp4、.mp3 など）を付けてから、もう一度追加してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>It is not a media file.</source>
        <translation>メディアファイルではありません。</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The encoder could not be started to read the file.</source>
        <translation>ファイルを読み取るためのエンコーダーを起動できませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds no sound or picture to convert.</source>
        <translation>変換できるオーディオも画像も含まれていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be read: it is damaged or incomplete.</source>
        <translation>ファイルを読み取れません: 破損しているか不完全です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not a local file.</source>
        <translation>ローカルのファイルではありません。</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Its name is not valid UTF-8 text: rename the file to add it.</source>
        <translation>ファイル名が有効な UTF-8 テキストではありません。追加するにはファイル名を変更してください。</translation>
    </message>
</context>
<context>
    <name>PreviewEngine</name>
    <message>
        <location filename="../../playback/audiooutput.cpp" line="+58"/>
        <source>Cannot convert %1 sample format to %2 sample format
</source>
        <translation>サンプル形式 %1 をサンプル形式 %2 に変換できません
</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>swr_convert() failed
</source>
        <translation>swr_convert() に失敗しました
</translation>
    </message>
    <message>
        <location filename="../../playback/demux.cpp" line="+249"/>
        <source>%1: error while seeking.
</source>
        <translation>%1: シーク中にエラーが発生しました。
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: error while seeking
</source>
        <translation>%1: シーク中にエラーが発生しました
</translation>
    </message>
    <message>
        <location line="+416"/>
        <source>%1: could not find codec parameters
</source>
        <translation>%1: コーデックのパラメーターが見つかりません
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: could not open codecs
</source>
        <translation>%1: コーデックを開けませんでした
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
        <translation>変換コンテキストを初期化できません
</translation>
    </message>
    <message>
        <location filename="../../player/previewengine.cpp" line="-171"/>
        <source>The preview cannot play because its playback library could not be loaded:
%1</source>
        <translation>再生ライブラリを読み込めなかったため、プレビューを再生できません：
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/startup.cpp" line="+222"/>
        <source>Velt TS Converter is running already (process %1) but does not answer. Close or end it, then start the converter again.</source>
        <translation>Velt TS Converter は既に実行中ですが (プロセス %1)、応答しません。終了または強制終了してから、コンバーターを再起動してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The software lost some file(s),please visit the official website.</source>
        <translation>ソフトウェアのファイルが見つかりません。公式サイトをご覧ください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing: %1</source>
        <translation>見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <location filename="../../parameters/saveasdialog.cpp" line="+43"/>
        <source>Please enter name:</source>
        <translation>名前を入力してください:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+74"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>更新先のアドレスが設定されていないため、更新を確認できません。</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <location filename="../../parameters/userprofiles.cpp" line="+37"/>
        <source>Your input is empty, please enter again!</source>
        <translation>名前が入力されていません。もう一度入力してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your input name already exists,please enter again!</source>
        <translation>この名前は既に存在します。別の名前を入力してください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The profile &quot;%1&quot; could not be made; &quot;%2&quot; stays as it was.</source>
        <translation>プロファイル「%1」を作成できませんでした。「%2」はそのまま残ります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile &quot;%1&quot; was made, but &quot;%2&quot; could not be removed: %3</source>
        <translation>プロファイル「%1」は作成されましたが、「%2」を削除できませんでした: %3</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../shell/about.ui" line="+22"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+92"/>
        <source>Support Center: </source>
        <translation>サポートセンター: </translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+1"/>
        <source>HomePage:       </source>
        <translation>ホームページ:       </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Velt TS Converter developers. All rights reserved.</source>
        <translation>© Velt TS Converter 開発者。無断転載を禁じます。</translation>
    </message>
    <message>
        <location filename="../../shell/about.cpp" line="-16"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>errFiledialog</name>
    <message>
        <location filename="../../jobs/errfiledialog.cpp" line="+50"/>
        <source>Total %1 file(s) will be added in filelist.</source>
        <translation>合計 %1 個のファイルがリストに追加されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The following %1 file(s) can&apos;t be added in filelist.</source>
        <translation>次の %1 個のファイルはリストに追加できません。</translation>
    </message>
</context>
<context>
    <name>errFiledialogForm</name>
    <message>
        <location filename="../../jobs/errFiledialog.ui" line="+17"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Files Not Added</source>
        <translation>追加できなかったファイル</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>exitDialog</name>
    <message>
        <location filename="../../shell/exitDialog.ui" line="+15"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Are you sure you want to exit Velt TS Converter?</source>
        <translation>Velt TS Converter を
終了しますか？</translation>
    </message>
</context>
<context>
    <name>fontSetting</name>
    <message>
        <location filename="../../editor/fontSetting.ui" line="+9"/>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font:</source>
        <translation>フォント:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Style:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../editor/fontsetting.cpp" line="+54"/>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>太字 斜体</translation>
    </message>
</context>
<context>
    <name>nextPlayer</name>
    <message>
        <location filename="../../editor/nextPlayer.ui" line="+28"/>
        <location filename="../../editor/nextplayer.cpp" line="+156"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Crop</source>
        <translation>クロップ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Right:</source>
        <translation>右:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bottom:</source>
        <translation>下:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Original Size:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Crop Size:</source>
        <translation>クロップサイズ:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+121"/>
        <location line="+134"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="-249"/>
        <source>Trim</source>
        <translation>カット</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start:</source>
        <translation>開始:</translation>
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
        <translation>終了:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Saturation:</source>
        <translation>彩度:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Contrast:</source>
        <translation>コントラスト:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable Watermark</source>
        <translation>透かしを有効にする</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pic</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transparent</source>
        <translation>透明度</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Watermark Sizes:</source>
        <translation>透かしのサイズ:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../editor/nextplayer.cpp" line="+81"/>
        <source>The watermark picture could not be written; the job is converted without it.</source>
        <translation>透かし画像を書き込めませんでした。透かしなしで変換します。</translation>
    </message>
    <message>
        <location filename="../../editor/watermarktab.cpp" line="+137"/>
        <source>The text is wider than the picture: its end will be cut off.</source>
        <translation>テキストが画像より広いため、末尾が切り取られます。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select Picture File</source>
        <translation>画像ファイルを選択</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The job keeps its watermark as it was until you change the watermark.</source>
        <translation>透かしを変更するまで、ジョブの透かしは元のまま保たれます。</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The picture %1 is too large for a watermark.</source>
        <translation>画像 %1 は透かしには大きすぎます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1 cannot be read.</source>
        <translation>画像 %1 を読み込めません。</translation>
    </message>
    <message>
        <location filename="../../editor/sectiontimeedit.cpp" line="+305"/>
        <source>The field keeps its time: %1 is no time. Type hours, minutes and seconds, as 01:05:30 or 010530, with minutes and seconds below 60.</source>
        <translation>%1 は時間として読めないため、元の時間のままです。時・分・秒を 01:05:30 や 010530 のように入力してください（分と秒は 60 未満）。</translation>
    </message>
    <message>
        <location filename="../../editor/trimtab.cpp" line="+40"/>
        <source>The trim must start before the file&apos;s sound ends: the start %1 is after the end of the file&apos;s sound, at %2.</source>
        <translation>カットはファイルのオーディオが終わる前に開始する必要があります。開始 %1 がファイルのオーディオの終わり (%2) より後になっています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The trim must start before the file&apos;s pictures end: the start %1 is after the file&apos;s last picture, at %2.</source>
        <translation>カットはファイルの画像が終わる前に開始する必要があります。開始 %1 がファイルの最後の画像 (%2) より後になっています。</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>The trim must start before it ends: the start %1 is not before the end %2.</source>
        <translation>カットは終了より前に開始する必要があります。開始 %1 が終了 %2 より前になっていません。</translation>
    </message>
</context>
<context>
    <name>openProgress</name>
    <message>
        <location filename="../../shell/openprogress.cpp" line="+59"/>
        <source>Add file: </source>
        <translation>ファイルを追加中: </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ShutDown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+11"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your system will shut down in %1 seconds.</source>
        <translation>%1 秒後にシャットダウンします。</translation>
    </message>
</context>
<context>
    <name>openProgressForm</name>
    <message>
        <location filename="../../shell/openProgress.ui" line="+34"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ShutDown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../shell/preferenceDialog.ui" line="+23"/>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output Folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+37"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+37"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snapshot Folder:</source>
        <translation>スナップショットフォルダー:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Default Format:</source>
        <translation>既定の形式:</translation>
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
        <translation>JPG（高画質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG（標準画質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG（低画質）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update Setting</source>
        <translation>更新の環境設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for updates Automatically:</source>
        <translation>更新を自動的に確認する:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converting Done</source>
        <translation>変換の完了後</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Action:</source>
        <translation>動作:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do Nothing</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shut Down</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../shell/preferencedialog.cpp" line="+112"/>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder &quot;%1&quot; cannot be used. Enter the full path of a folder that exists or can be created.</source>
        <translation>フォルダー &quot;%1&quot; は使用できません。存在するか作成できるフォルダーのフルパスを入力してください。</translation>
    </message>
</context>
<context>
    <name>settingDialog</name>
    <message>
        <location filename="../../parameters/settingDialogForm.ui" line="+75"/>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Video Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../../jobcore/parametertable.cpp" line="+27"/>
        <source>Video Size</source>
        <translation>ビデオサイズ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aspect ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+117"/>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Audio Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../parameters/settingdialog.cpp" line="+465"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="-320"/>
        <location line="+38"/>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+38"/>
        <source>The profile &quot;%1&quot; cannot be read.</source>
        <translation>プロファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <location filename="../../jobcore/parametertable.cpp" line="+2"/>
        <source>The video size &quot;%1&quot; cannot be used. Type two even numbers from %2 to %3, such as 1280x720.</source>
        <translation>ビデオサイズ &quot;%1&quot; は使えません。%2 から %3 までの偶数を 2 つ、1280x720 のように入力してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Video Bitrate</source>
        <translation>ビデオビットレート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video bitrate &quot;%1&quot; cannot be used. Type a number of kbit/s, such as 1500K.</source>
        <translation>ビデオビットレート &quot;%1&quot; は使えません。1500K のように kbit/s の数値を入力してください。</translation>
    </message>
    <message>
        <location filename="../../parameters/settingdialog.cpp" line="+154"/>
        <location line="+110"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+23"/>
        <location line="+26"/>
        <source>Save As</source>
        <translation>別名で保存</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The profile could not be saved.</source>
        <translation>プロファイルを保存できませんでした。</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+26"/>
        <location line="+80"/>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <location line="-432"/>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <location line="+365"/>
        <source>Are you sure you want to delete this?</source>
        <translation>このプロファイルを削除してもよろしいですか？</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+59"/>
        <source>Del</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>startdlg</name>
    <message>
        <location filename="../../shell/startdlgForm.ui" line="+87"/>
        <source>Initializing:</source>
        <translation>初期化中：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copyright (C) The Velt TS Converter authors. All rights reserved.</source>
        <translation>Copyright (C) Velt TS Converter の作者。無断転載を禁じます。</translation>
    </message>
    <message>
        <location filename="../../shell/startdlg.cpp" line="+33"/>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
</context>
<context>
    <name>videoInfo</name>
    <message>
        <location filename="../../jobs/videoinfo.cpp" line="+90"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>videoInfoForm</name>
    <message>
        <location filename="../../jobs/videoInfo.ui" line="+14"/>
        <source>Video Information</source>
        <translation>ビデオ情報</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Properties:</source>
        <translation>プロパティ:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Source File</source>
        <translation>元ファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+67"/>
        <source>File Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Codec:</source>
        <translation>ビデオ:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Audio Codec:</source>
        <translation>オーディオ:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Video Frame:</source>
        <translation>フレーム:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>File Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Output File</source>
        <translation>出力ファイル</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
