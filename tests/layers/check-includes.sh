#!/usr/bin/env bash
# Reads the #include lines of every source of the program's libraries (and the
# custom widget headers their forms name) and reports each one that breaks the
# layers:
#   - a header of a library on the same layer or above (sideways or upward);
#   - in the Qt Core libraries (settings, platform, jobcore), a Qt header
#     that is not Qt Core's;
#   - in the plain C++ libraries (devices, arguments, platform/regularfile), any
#     Qt header;
#   - a generated form (ui_NAME.h) whose NAME.ui is not in the including folder.
# Usage: check-includes.sh SOURCE-ROOT QTCORE-HEADER-FOLDER
# Prints one line per fault and exits 1 when there is any; needs no build.
set -uo pipefail
root="$1"
qtcore="$2"

# Each library's folder and its layer, bottom first. A folder may include its
# own headers and those of the folders on lower layers. A library inside
# another's folder (platform/regularfile) is a folder of its own here.
declare -A layer=(
    [devices]=0 [settings]=0 [platform/regularfile]=0 [arguments]=1 [platform]=1 [jobcore]=2 [widgets]=3
    [jobs]=4 [catalogue]=4 [player]=4
    [parameters]=5 [editor]=5 [playback]=5
    [shell]=6)
qt_core_only=(settings platform jobcore)
qt_free=(devices arguments platform/regularfile)

faults=0
fault() { # FILE:LINE MESSAGE
    echo "$1: $2"
    faults=$((faults + 1))
}

# Sets 'owner' to the library folder a path (relative to the root) belongs
# to, the innermost where one lies inside another, or to nothing.
owner_of() {
    owner=""
    local folder
    for folder in "${!layer[@]}"; do
        [[ "$1" == "$folder"/* && ${#folder} -gt ${#owner} ]] && owner="$folder"
    done
}

is_among() { # FOLDER LIST...
    local folder="$1" listed
    shift
    for listed in "$@"; do [[ "$folder" == "$listed" ]] && return 0; done
    return 1
}

check_library_include() { # WHERE FROM-FOLDER HEADER
    owner_of "$3"
    local target="$owner"
    [[ -z "$target" || "$target" == "$2" ]] && return
    if ((layer[$target] >= layer[$2])); then
        local direction=sideways
        ((layer[$target] > layer[$2])) && direction=upward
        fault "$1" "$2 includes $3 ($direction)"
    fi
}

check_qt_include() { # WHERE FROM-FOLDER HEADER
    if is_among "$2" "${qt_free[@]}"; then
        [[ "$3" == Q* ]] && fault "$1" "$2 is plain C++ but includes <$3>"
        return
    fi
    is_among "$2" "${qt_core_only[@]}" || return
    case "$3" in
        QtCore/*) return ;;
        Qt*/*) fault "$1" "$2 is Qt Core only but includes <$3>" ;;
        Q*) [[ -e "$qtcore/$3" ]] || fault "$1" "$2 is Qt Core only but includes <$3>" ;;
    esac
}

check_form_include() { # WHERE FROM-FOLDER HEADER
    local form="${3#ui_}"
    form="${form%.h}.ui"
    [[ -e "$root/$2/$form" ]] || fault "$1" "$2 uses the form $form, which is not its own"
}

files=()
for folder in "${!layer[@]}"; do
    for file in "$root/$folder"/*.cpp "$root/$folder"/*.h "$root/$folder"/*.ui; do
        [[ -e "$file" ]] && files+=("${file#"$root"/}")
    done
done

# grep prints FILE:LINE:TEXT; the header is what stands between the quotes, the
# angle brackets or the <header> tags.
cd "$root"
while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    where="$file:${rest%%:*}"
    text="${rest#*:}"
    owner_of "$file"
    folder="$owner"
    if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        header="${BASH_REMATCH[1]}"
        if [[ "$header" =~ ^ui_[^/]+\.h$ ]]; then
            check_form_include "$where" "$folder" "$header"
        else
            check_library_include "$where" "$folder" "$header"
        fi
    elif [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
        header="${BASH_REMATCH[1]}"
        check_library_include "$where" "$folder" "$header"
        check_qt_include "$where" "$folder" "$header"
    elif [[ "$text" =~ \<header\>([^\<]+)\</header\> ]]; then
        check_library_include "$where" "$folder" "${BASH_REMATCH[1]}"
    fi
done < <(grep -H -n -E '^[[:space:]]*#[[:space:]]*include|<header>' "${files[@]}")

if ((faults > 0)); then
    echo "$faults include(s) break the layers"
    exit 1
fi
echo "the includes keep the layers"
