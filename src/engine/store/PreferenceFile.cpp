#include "engine/store/PreferenceFile.h"

#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/store/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

fs::path LogOf(const fs::path& path) {
    return path.string() + "-wal";
}

int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The statements are fixed, so a plain SQL error means that the tables are not ours.
    const bool damaged =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_CONSTRAINT;
    throw PreferenceFile::Error(sqlite3_errstr(result), damaged);
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : std::string();
}

void Bind(const Statement& statement, int index, int value) {
    Check(sqlite3_bind_int(statement.get(), index, value));
}

void Bind(const Statement& statement, int index, float value) {
    Check(sqlite3_bind_double(statement.get(), index, value));
}

void Bind(const Statement& statement, int index, const std::string& value) {
    Check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

/// Peeking goes through a URI, in which a path's own signs must not be read as options.
std::string UriOf(const fs::path& path) {
    std::string uri = "file:";
    for (const char sign : path.string()) {
        uri += sign == '%' ? "%25" : sign == '?' ? "%3f" : sign == '#' ? "%23" : std::string(1, sign);
    }
    return uri;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& name, int flags, const char* fileSystem)
    : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, fileSystem);
    database_.reset(database);
    Check(result);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This keeps the log's index in memory, so that the store also opens on a disk with no room for one.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

PreferenceFile PreferenceFile::Open(const fs::path& path) {
    // SQLite takes an empty file for a new store, and then drops the log beside it, which may hold the last writes.
    // Opening never leaves an empty file behind, so one that is found has lost what it held.
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored) && fs::file_size(path, ignored) == 0) throw Error("The file is empty", true);
    int created = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    const bool isNew = created >= 0;
    if (!isNew && errno == EEXIST) created = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (created < 0) throw Error(std::strerror(errno), false);
    fchmod(created, kOwnerOnly);
    close(created);
    chmod(LogOf(path).c_str(), kOwnerOnly);

    PreferenceFile file(path.string(), SQLITE_OPEN_READWRITE, nullptr);
    try {
        file.Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4000;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    } catch (const Error&) {
        // A full disk, for one, leaves a new file empty.
        if (isNew) fs::remove(path, ignored);
        throw;
    }
    const Statement verdict = Prepare(file.database_.get(), "PRAGMA integrity_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextAt(verdict, 0) != "ok") Check(SQLITE_CORRUPT);
    // A sound log is folded in now, while no frame is waiting. A full disk may refuse that without harm.
    sqlite3_reset(verdict.get());
    sqlite3_wal_checkpoint_v2(file.database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return file;
}

Preferences::Values PreferenceFile::Peek(const fs::path& path) {
    // A read-only file takes no lock. Without its log, SQLite would try to create one unless told that nothing changes.
    std::error_code ignored;
    // An empty file holds nothing, and SQLite would drop the log beside it.
    if (fs::file_size(path, ignored) == 0) return {};
    const char* options = fs::exists(LogOf(path), ignored) ? "" : "?immutable=1";
    try {
        return PreferenceFile(UriOf(path) + options, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix-none").Load();
    } catch (const Error&) {
        return {};
    }
}

fs::path PreferenceFile::SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = NameForDamaged(path);
    if (fs::exists(LogOf(path), error)) fs::rename(LogOf(path), LogOf(aside), error);
    if (!error) fs::rename(path, aside, error);
    if (error) throw Error(error.message(), false);
    return aside;
}

void PreferenceFile::Sync(const fs::path& path) noexcept {
    // Commits go to the log, on which SQLite holds no lock that closing this descriptor would drop.
    const int log = open(LogOf(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0) return;
    fdatasync(log);
    close(log);
}

Preferences::Values PreferenceFile::Load() {
    Preferences::Values values;
    const Statement row = Prepare(database_.get(), "SELECT key, value FROM preferences");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
        const int type = sqlite3_column_type(row.get(), 1);
        if (type == SQLITE_INTEGER) values[TextAt(row, 0)] = sqlite3_column_int(row.get(), 1);
        if (type == SQLITE_FLOAT) values[TextAt(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1));
        if (type == SQLITE_TEXT) values[TextAt(row, 0)] = TextAt(row, 1);
    }
    return values;
}

void PreferenceFile::Store(const Keys& keys, const Preferences::Values& values) {
    Execute("BEGIN");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        const bool kept = found != values.end();
        const Statement change = Prepare(
            database_.get(), kept ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
        Bind(change, 1, key);
        if (kept) std::visit([&](const auto& value) { Bind(change, 2, value); }, found->second);
        Check(sqlite3_step(change.get()));
    }
    Execute("COMMIT");
}

void PreferenceFile::Finish() noexcept {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database_.reset();
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
