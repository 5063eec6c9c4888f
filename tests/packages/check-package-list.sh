#!/usr/bin/env bash
# Checks that scripts/packages.txt installs everything the build, the program
# and the tests use, so that ./run and ./test work on a fresh Debian 12 and not
# only on a machine that happens to hold more. A file counts as installed by
# the list when the Debian package that holds it on this machine is listed,
# is one that a listed package depends on (Depends and Pre-Depends, followed
# as apt follows them without recommendations), or is on every Debian system
# (Essential, and apt).
# What is used: the pkg-config modules and CMake packages that a CMakeLists.txt
# requires, the programs given on the command line and those named below, the
# fonts the start-up asks for, and the Qt plugins and translations the program
# loads.
# Usage: check-package-list.sh SOURCE-ROOT QT-PLUGIN-FOLDER QT-TRANSLATION-FOLDER [PROGRAM...]
# Prints one line per fault, naming the package to add, and exits 1 when there
# is any. PACKAGE_LIST checks another list than the source's (the self-test does).
set -uo pipefail
root="$1"
plugins="$2"
qt_translations="$3"
shift 3
given_programs=("$@")
package_list="${PACKAGE_LIST:-$root/scripts/packages.txt}"

# The programs that ./run, ./test and the tests start by name, beyond the
# compiler and the tools the build finds itself (given on the command line).
named_programs=(cmake pkg-config ffmpeg ffprobe xvfb-run Xvfb xauth xwininfo xprop xdpyinfo xev stdbuf xdotool openbox perl md5sum sh sleep readelf chattr fc-match)
# The fonts the start-up puts in place of the skin's Calibri, and the desktop's default.
fonts=("Carlito" "Noto Sans CJK JP" "sans-serif")
# The platforms the program is shown on (a desktop, and the tests' offscreen
# one), and the formats its snapshots are written in beyond Qt's built-in ones.
plugin_files=(platforms/libqxcb.so platforms/libqoffscreen.so imageformats/libqjpeg.so imageformats/libqtiff.so)
# Qt's own texts in the program's languages other than English.
translation_files=(qtbase_de.qm qtbase_fr.qm qtbase_ja.qm)
# The words of pkg_check_modules and find_package that name no module or component.
readonly KEYWORDS=" REQUIRED QUIET IMPORTED_TARGET GLOBAL NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH COMPONENTS OPTIONAL_COMPONENTS CONFIG MODULE NO_MODULE EXACT "

faults=0
fault() { # MESSAGE
    echo "$1"
    faults=$((faults + 1))
}

declare -A installed_by_list

# The dependency closure of the given packages and of the Essential ones, among
# the installed packages: apt takes the first alternative of a dependency it
# can satisfy, so here the first one installed (or provided by an installed
# package) is followed. Prints one package a line.
dependency_closure() { # PACKAGE...
    dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
        perl -e '
            sub bare { my ($relation) = @_; $relation =~ s/[(:].*//; $relation =~ s/\s+//g; return $relation; }
            my (%depends, %providers, %seen);
            my @queue = @ARGV;
            while (<STDIN>) {
                chomp;
                my ($status, $package, $essential, $provides, $depends) = split /\t/;
                next unless $status =~ /^ii/;
                $depends{$package} = $depends;
                push @queue, $package if $essential eq "yes";
                push @{$providers{bare($_)}}, $package for split /,/, $provides;
            }
            while (defined(my $package = shift @queue)) {
                next if $seen{$package}++;
                print "$package\n";
                for my $clause (split /,/, $depends{$package} // "") {
                    for my $alternative (split /\|/, $clause) {
                        my $name = bare($alternative);
                        my $chosen = exists $depends{$name} ? $name : $providers{$name} ? $providers{$name}[0] : undef;
                        if (defined $chosen) { push @queue, $chosen; last; }
                    }
                }
            }' "$@"
}

listed_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$package_list" | grep -v '^$'
}

check_listed_packages_installed() {
    local listed installed package
    listed="$(listed_packages)"
    installed=" $(dpkg-query -W -f='${db:Status-Abbrev}${Package} ' $listed 2>/dev/null) "
    for package in $listed; do
        [[ "$installed" == *" ii $package "* ]] ||
            fault "$package is listed in scripts/packages.txt but not installed (./run and ./test install it)"
    done
}

# The files used, each with what uses it, whose owners are looked up at once:
# dpkg -S reads the whole file list of every package.
used_files=()
used_for=()
uses() { # FILE WHAT
    used_files+=("$1")
    used_for+=("$2")
}

declare -A owners_of
# Records the packages that hold each of FILES, by their dpkg -S lines
# ("package[:arch][, package...]: file").
look_up_owners() { # FILE...
    local line file package packages
    while IFS= read -r line; do
        [[ "$line" == "diversion by"* ]] && continue
        file="${line#*: }"
        packages=()
        for package in ${line%%: *}; do
            package="${package%,}"
            packages+=("${package%%:*}")
        done
        owners_of[$file]="${packages[*]}"
    done < <(dpkg -S "$@" 2>/dev/null)
}

check_used_files() {
    [[ ${#used_files[@]} -gt 0 ]] || return
    look_up_owners "${used_files[@]}"
    # The files of a package built before /usr was merged are known by their
    # old path (/bin/bash for /usr/bin/bash).
    local unowned=() file i
    for file in "${used_files[@]}"; do
        [[ -z "${owners_of[$file]:-}" && "$file" == /usr/* ]] && unowned+=("${file#/usr}")
    done
    [[ ${#unowned[@]} -gt 0 ]] && look_up_owners "${unowned[@]}"
    for i in "${!used_files[@]}"; do
        file="${used_files[$i]}"
        require_owned "${used_for[$i]} ($file)" "${owners_of[$file]:-${owners_of[${file#/usr}]:-}}"
    done
}

# Requires one of OWNERS to be installed by the list; WHAT names the file's use.
require_owned() { # WHAT OWNERS
    local owner
    if [[ -z "$2" ]]; then
        fault "$1 belongs to no Debian package"
        return
    fi
    for owner in $2; do
        [[ -n "${installed_by_list[$owner]+set}" ]] && return
    done
    fault "$1 comes from ${2// / or }, which scripts/packages.txt does not install: add it to the list"
}

# The text of the build's CMakeLists.txt files, comments left out, on one line.
cmake_text="$(find "$root" -path "$root/build*" -prune -o -name CMakeLists.txt -exec sed 's/#.*//' {} + | tr '\n' ' ')"

# The argument lists of every call of one of COMMANDS, one call a line.
calls_of() { # COMMANDS (an extended regular expression)
    grep -oE "\b($1) *\([^)]*\)" <<<"$cmake_text" | sed -E "s/^($1) *\(//; s/\)\$//"
}

is_keyword() { # WORD
    [[ "$KEYWORDS" == *" $1 "* ]]
}

check_pkg_config_modules() {
    local arguments word module path
    declare -A seen
    while read -r -a arguments; do
        for word in "${arguments[@]:1}"; do
            is_keyword "$word" && continue
            module="${word%%[<>=]*}"
            [[ -n "${seen[$module]+set}" ]] && continue
            seen[$module]=1
            if ! path="$(pkg-config --path "$module" 2>/dev/null)"; then
                fault "pkg-config module $module (a CMakeLists.txt requires it) is not installed: add its -dev package to scripts/packages.txt"
                continue
            fi
            uses "$path" "pkg-config module $module"
        done
    done < <(calls_of "pkg_check_modules|pkg_search_module")
}

# The file through which CMake finds the package NAME: its configuration
# file, or else the find module CMake itself ships.
cmake_package_file() { # NAME
    local file
    for file in /usr/lib/cmake/"$1"/{"$1"Config,"${1,,}"-config}.cmake \
        /usr/lib/*/cmake/"$1"/{"$1"Config,"${1,,}"-config}.cmake \
        /usr/share/cmake/"$1"/{"$1"Config,"${1,,}"-config}.cmake \
        /usr/share/cmake-*/Modules/Find"$1".cmake; do
        [[ -f "$file" ]] && echo "$file" && return
    done
    return 1
}

# Requires the CMake package NAME, found through one of its files.
uses_cmake_package() { # NAME WHAT
    local file
    if file="$(cmake_package_file "$1")"; then
        uses "$file" "$2"
    else
        fault "$2 is not installed: add the package that holds $1Config.cmake to scripts/packages.txt"
    fi
}

check_cmake_packages() {
    local arguments name word in_components
    while read -r -a arguments; do
        [[ " ${arguments[*]} " == *" REQUIRED "* ]] || continue
        name="${arguments[0]}"
        uses_cmake_package "$name" "CMake package $name"
        in_components=0
        for word in "${arguments[@]:1}"; do
            if is_keyword "$word"; then
                [[ "$word" == COMPONENTS ]] && in_components=1 || in_components=0
            elif [[ $in_components == 1 ]]; then
                uses_cmake_package "$name$word" "CMake package $name component $word"
            fi
        done
    done < <(calls_of find_package)
}

check_programs() {
    local program path
    for program in "${named_programs[@]}" "${given_programs[@]}"; do
        if ! path="$(command -v "$program")"; then
            fault "program $program is not installed: add the package that holds it to scripts/packages.txt"
            continue
        fi
        uses "$(realpath "$path")" "program $program"
    done
}

check_fonts() {
    local font family file
    for font in "${fonts[@]}"; do
        { IFS= read -r family && IFS= read -r file; } < <(fc-match -f '%{family}\n%{file}\n' "$font")
        if [[ "$font" != sans-serif && ",$family," != *",$font,"* ]]; then
            fault "font $font is not installed (fontconfig offers $family): add the package that holds it to scripts/packages.txt"
            continue
        fi
        uses "$(realpath "$file")" "font $font"
    done
}

# Requires the files of one kind in a Qt folder.
uses_qt_files() { # WHAT FOLDER FILE...
    local what="$1" folder="$2" file
    shift 2
    for file in "${@/#/$folder/}"; do
        if [[ -f "$file" ]]; then
            uses "$file" "$what"
        else
            fault "$what $file is not installed: add the package that holds it to scripts/packages.txt"
        fi
    done
}

check_listed_packages_installed
while read -r package; do
    installed_by_list[$package]=1
done < <(dependency_closure $(listed_packages) apt)
check_pkg_config_modules
check_cmake_packages
check_programs
check_fonts
uses_qt_files "Qt plugin" "$plugins" "${plugin_files[@]}"
uses_qt_files "Qt translation" "$qt_translations" "${translation_files[@]}"
check_used_files
[[ $faults -eq 0 ]] || exit 1
echo "scripts/packages.txt and the ${#installed_by_list[@]} packages it brings hold all that the build, the program and the tests use"
