<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+84"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>更新先のアドレスが設定されていないため、更新を確認できません。</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../forms/about.ui" line="+22"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+83"/>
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
    <name>exitDialog</name>
    <message>
        <location filename="../../forms/exitDialog.ui" line="+15"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <source>Are you sure you want to exit VeltVideoConverter?</source>
        <translation>VeltVideoConverter を終了しますか？</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../forms/preferenceDialog.ui" line="+23"/>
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
        <translation>保存フォルダー:</translation>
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
        <translation>更新の設定</translation>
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
        <location filename="../../shell/preferencedialog.cpp" line="+107"/>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
</TS>
