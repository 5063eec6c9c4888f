#!/usr/bin/env bash
# Refreshes the translation sources data/language/lang_XX.ts from every text of
# the program's code and forms. New texts arrive unfinished in the German,
# French and Japanese files and must be translated there (the translations test
# fails until they are); the English file takes the source texts as they stand.
# TRANSLATIONS_DIR refreshes copies elsewhere instead (the translations test does).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
target="$(realpath "${TRANSLATIONS_DIR:-$root/data/language}")"
cd "$root"

sources=()
for folder in settings platform jobcore widgets shell jobs catalogue parameters player playback editor; do
    [[ -d "$folder" ]] && sources+=("$folder")
done

refresh() { # LANGUAGE-CODE FILE
    "$lupdate" -silent -I "$root" -locations relative -no-obsolete -target-language "$1" "${sources[@]}" -ts "$target/$2"
}

refresh de_DE lang_DE.ts
refresh fr_FR lang_FR.ts
refresh ja_JP lang_JP.ts
refresh en_US lang_EN.ts

# English is the language the texts are written in: each unfinished English
# entry takes its source text as its translation.
perl -0777 -pi -e '
    s{(<source>([^<]*)</source>(?:\s*<(?:comment|extracomment|translatorcomment)>[^<]*</\w+>)*\s*)<translation type="unfinished">[^<]*</translation>}{$1<translation>$2</translation>}g
' "$target/lang_EN.ts"
