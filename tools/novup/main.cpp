// novup: the updater started by the converter's update check, detached, as
//   novup -p1 INFO_URL -p2 INSTALLER_URL -p3 DOWNLOAD_FOLDER -v VERSION
// This build has no update service: it checks its arguments and contacts nothing.
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    const char *const keys[] = {"-p1", "-p2", "-p3", "-v"};
    bool wellFormed = argc == 9;
    for (int i = 0; wellFormed && i < 4; ++i)
        wellFormed = std::strcmp(argv[1 + 2 * i], keys[i]) == 0;
    if (!wellFormed) {
        std::fprintf(stderr, "usage: novup -p1 INFO_URL -p2 INSTALLER_URL -p3 DOWNLOAD_FOLDER -v VERSION\n");
        return 2;
    }
    return 0;
}
