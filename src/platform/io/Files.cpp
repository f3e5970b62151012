/*
 * Reads whole files, replaces files in one step, and clears up after writes that were cut short. A
 * write goes to a temporary file in the target's folder, is synced, and then takes the target's
 * name by a rename. The temporary name carries the writer's process id, which is how the clean-up
 * tells a leftover from a write that may still be going on. The naming in createBeside and the
 * parsing in writerOf must therefore change together.
 */
#include "platform/io/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <csignal>

#include <fmt/format.h>

#include "platform/core/Error.hpp"
#include "platform/core/ScopeExit.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

Error failure(std::string_view verb, const fs::path& path, const std::string& reason) {
    return Error(fmt::format("Cannot {} \"{}\": {}", verb, path.string(), reason));
}

// Call this before anything else that may set errno, or the reason is lost.
std::string systemReason() {
    return std::generic_category().message(errno);
}

// One call may write just a part of the bytes, so the loop drops what was written and goes on. A
// signal that interrupts the call leads to another try; other errors end the loop with errno still
// set.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

constexpr std::string_view TEMPORARY_PREFIX = ".zolt-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

/// Makes a new file in the folder of `path`, and puts that name in `path`.
int createBeside(fs::path& path) {
    // The folder is taken first because the loop overwrites the path. Staying in the target's
    // folder keeps the later rename within one directory.
    const fs::path folder = path.parent_path();
    for (int attempt = 0;; ++attempt) {
        path = folder / fmt::format("{}{}-{}{}", TEMPORARY_PREFIX, ::getpid(), attempt, TEMPORARY_SUFFIX);
        // O_EXCL makes the call fail if the name exists, so no other file is overwritten; the loop
        // then tries the next number, as from ".zolt-4711-0.tmp" to ".zolt-4711-1.tmp".
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
}

/// Makes a rename last. Some file systems cannot, and the file is whole either way.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int file = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

/// The process whose temporary file has that name; none for any other name.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.starts_with(TEMPORARY_PREFIX) || !name.ends_with(TEMPORARY_SUFFIX)) return std::nullopt;
    name =
        name.substr(TEMPORARY_PREFIX.size(), name.size() - TEMPORARY_PREFIX.size() - TEMPORARY_SUFFIX.size());
    // From ".zolt-4711-0.tmp" the text "4711-0" is left, and the digits before the dash give
    // process 4711.
    const std::size_t dash = name.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() &&
               std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); });
    };
    if (dash == name.npos || !isNumber(name.substr(0, dash)) || !isNumber(name.substr(dash + 1)))
        return std::nullopt;
    pid_t process = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
    // A number too large for pid_t is an error here. Zero is refused because kill would take it as
    // the caller's whole process group.
    return error == std::errc() && process > 0 ? std::optional(process) : std::nullopt;
}

} // namespace

std::string readFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would hang the loop.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) throw failure("read", path, systemReason());
    const ScopeExit close([file] { ::close(file); });

    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) throw failure("read", path, "Not a file");
    // The size is fixed here: bytes appended later are not read, and if the file shrinks, the loop
    // stops at its end and the string is cut to what was read.
    std::string bytes(status.st_size, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(file, bytes.data() + size, bytes.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) throw failure("read", path, systemReason());
        if (count > 0) size += count;
    }
    bytes.resize(size);
    return bytes;
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    // A link keeps pointing at its file, and the file keeps its permissions.
    std::error_code absent;
    fs::path target = fs::canonical(path, absent);
    // A path that does not exist yet has no canonical form and is used as given.
    if (absent) target = path;
    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode)) throw failure("write", path, "Not a file");
    // A rename needs write permission on the folder, not on the old file, so without this check a
    // read-only file would be replaced.
    if (replaces && ::access(target.c_str(), W_OK) != 0) throw failure("write", path, systemReason());

    fs::path temporary = target;
    const int file = createBeside(temporary);
    if (file < 0) throw failure("write", path, systemReason());
    const ScopeExit close([file] { ::close(file); });
    if (replaces) ::fchmod(file, old.st_mode & 0777);

    // The sync must come before the rename. Otherwise a system crash could leave the target's name
    // on a file whose data had not reached the disk.
    if (!writeAll(file, bytes) || ::fsync(file) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        // The reason is saved first because unlink may change errno.
        const std::string reason = systemReason();
        ::unlink(temporary.c_str());
        throw failure("write", path, reason);
    }
    syncFolder(target.parent_path());
}

void removeLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(entry->path().filename().native());
        std::error_code ignored;
        // Names that writerOf does not recognise, and anything but regular files, are left alone.
        // Signal 0 in the test below sends nothing and just asks whether the process exists.
        if (!writer || !entry->is_regular_file(ignored)) continue;
        // Another user's process runs too, though it may not be signalled.
        if (::kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(entry->path(), ignored);
    }
}

} // namespace platform
