#include "game/Errors.h"

#include <cerrno>

namespace pellora::game {

namespace {

constexpr int FileNotFound = 2;
constexpr int InvalidFilename = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int DiskFull = 101;

// The causes the player can act on get their own code; -1 means "no named cause".
int namedCause(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
            return InvalidFilename;
        case EMFILE:
        case ENFILE:
            return TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
            return AccessDenied;
        case ENOSPC:
#ifdef EDQUOT  // a full disk quota, where the system keeps quotas
        case EDQUOT:
#endif
            return DiskFull;
        default:
            return -1;
    }
}

std::string genericMessage(int code) {
    return "I/O error " + std::to_string(code);
}

}  // namespace

std::string inOutErrorMessage(int code) {
    switch (code) {
        case FileNotFound:
            return "File not found";
        case InvalidFilename:
            return "Invalid filename";
        case TooManyOpenFiles:
            return "Too many open files";
        case AccessDenied:
            return "File access denied";
        case 100:
            return "Read beyond end of file";
        case DiskFull:
            return "Disk full";
        case 106:
            return "Invalid numeric input";
        default:
            return genericMessage(code);
    }
}

EInOutError::EInOutError(int code) : EInOutError(code, inOutErrorMessage(code)) {}

EInOutError EInOutError::fromErrno(int errorNumber) {
    const int code = namedCause(errorNumber);
    if (code >= 0)
        return EInOutError(code);
    // Any other error keeps its own number. Some of those numbers are codes of the table above
    // (EIO is 5 here, like "access denied" there), so the message is spelled out rather than
    // looked up: a disk fault must not read as a permission problem.
    return EInOutError(errorNumber, genericMessage(errorNumber));
}

}  // namespace pellora::game
