#pragma once
// Opening a name for reading only when it holds a regular file. A named pipe's
// opening waits for a writer and its reading for data, a device may do
// anything on opening and never end its reading, and a folder holds no
// content to read: none of them is ever opened here.

namespace platform {

// What stands at a name that is to be read as a file.
enum class FoundKind {
    Nothing,     // the name could not be looked up: 'error' tells why
    RegularFile, // opened, unless 'error' tells why it could not be
    Folder,
    OtherKind,   // a named pipe, a device or a socket
};

// A name opened for reading, or why it was not.
struct OpenedFile {
    int descriptor = -1; // open for reading; the caller closes it
    FoundKind found = FoundKind::Nothing;
    int error = 0;       // the system's error number when nothing could be looked up or opened

    bool isOpen() const { return descriptor >= 0; }
};

// Opens 'path' for reading, through links as any reader does. The name is
// looked up without opening what it names, and only a regular file found is
// opened, through that very lookup: a name replaced meanwhile opens nothing
// else.
OpenedFile openRegularFile(const char *path);

} // namespace platform
