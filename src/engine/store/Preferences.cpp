#include "engine/store/Preferences.h"

#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceFile.h"

namespace engine {
namespace {

/// In the engine's unscaled time, which paces the disk by the frames that pass, however fast the game itself runs. A
/// test or a benchmark that advances the engine's clock sees the upkeep when a player would.
constexpr double kUpkeepSeconds = 2;

/// Syncs the file against a power cut on a thread of its own, which lives as long as the store's folder: a sync that is
/// asked for long after a write, in a frame at rest, costs that frame no allocation.
class Syncer {
public:
    Syncer() : thread_([this] { Run(); }) {}
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;
    /// Finishes a sync that was asked for.
    ~Syncer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    /// Whether a sync is asked for or under way.
    bool busy() {
        const std::scoped_lock lock(mutex_);
        return asked_ || syncing_;
    }
    /// Only while it is not `busy`.
    void Sync(const std::filesystem::path& path) {
        {
            const std::scoped_lock lock(mutex_);
            if (path_.native() != path.native()) path_ = path;
            asked_ = true;
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return asked_ || stopping_; });
            if (!asked_) return;
            asked_ = false;
            syncing_ = true;
            lock.unlock();
            // The path changes only while no sync is asked for or under way.
            PreferenceFile::Sync(path_);
            lock.lock();
            syncing_ = false;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::filesystem::path path_;
    bool asked_ = false;
    bool syncing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

class Store {
public:
    const Preferences::Values& values() const { return values_; }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, Preferences::Value value) {
        const auto found = values_.find(key);
        if (found != values_.end() && found->second == value) return;
        values_.insert_or_assign(std::string(key), std::move(value));
        unwritten_.emplace(key);
        if (holding_ == 0) Flush();
    }

    void Delete(PreferenceFile::Keys keys) {
        for (const std::string& key : keys) values_.erase(key);
        unwritten_.merge(keys);
        if (holding_ == 0) Flush();
    }

    /// The writes of `writes` are flushed in one transaction, whether or not it throws.
    void Together(const std::function<void()>& writes) {
        struct Holding {
            explicit Holding(Store& store) : store(store) { ++store.holding_; }
            ~Holding() {
                if (--store.holding_ == 0) store.Flush();
            }
            Store& store;
        } holding(*this);
        writes();
    }

    void Open(const std::filesystem::path& folder) {
        // A limit on the size of files must fail the write, as a full disk does, and not end the process.
        std::signal(SIGXFSZ, SIG_IGN);
        path_ = folder / Preferences::kFileName;
        syncer_ = std::make_unique<Syncer>();
        Flush();
        if (!file_) Adopt(PreferenceFile::Peek(path_));
    }

    void Close() {
        Flush();
        if (file_) file_->Finish();
        *this = Store();
    }

    bool Flush() {
        if (path_.empty()) return true;
        try {
            try {
                Write();
            } catch (const PreferenceFile::Error& error) {
                if (!error.damaged) throw;
                BeginAfresh();
            }
            return true;
        } catch (const PreferenceFile::Error& error) {
            file_.reset();
            if (!std::exchange(told_, true)) {
                Log::TellUser(fmt::format("Cannot save to {} ({}). The game goes on, and saves when it can.",
                                          path_.string(), error.what()));
            }
            return false;
        }
    }

    void Maintain() {
        if (path_.empty() || (file_ && !unsynced_)) return;
        const double now = Clock::unscaledTime();
        if (now < nextUpkeep_) return;
        nextUpkeep_ = now + kUpkeepSeconds;
        const bool syncing = syncer_->busy();
        if (!Flush() || syncing) return;
        unsynced_ = false;
        syncer_->Sync(path_);
    }

private:
    void Write() {
        if (!file_) {
            file_ = PreferenceFile::Open(path_);
            Adopt(file_->Load());
        }
        if (unwritten_.empty()) return;
        file_->Store(unwritten_, values_);
        unwritten_.clear();
        unsynced_ = true;
    }

    /// Takes over the stored values, except where this launch has already decided otherwise.
    void Adopt(Preferences::Values stored) {
        for (const std::string& key : unwritten_) stored.erase(key);
        values_.merge(stored);
    }

    void BeginAfresh() {
        file_.reset();
        Adopt(PreferenceFile::Peek(path_));
        const std::filesystem::path aside = PreferenceFile::SetAside(path_);
        Log::TellUser(fmt::format("The saved game was damaged. Its file is kept as {}.", aside.string()));
        for (const auto& [key, value] : values_) unwritten_.insert(key);
        Write();
    }

    Preferences::Values values_;
    PreferenceFile::Keys unwritten_;
    std::filesystem::path path_;
    std::optional<PreferenceFile> file_;
    bool told_ = false;
    bool unsynced_ = false;
    /// While above 0, writes wait for the end of the outermost `Together`.
    int holding_ = 0;
    double nextUpkeep_ = 0;
    std::unique_ptr<Syncer> syncer_;
};

Store& store() {
    return Lasting<Store>();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* found = store().Find<int>(key);
    return found ? *found : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* found = store().Find<float>(key);
    return found ? *found : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    const std::string* found = store().Find<std::string>(key);
    return found ? *found : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store().Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    store().Set(key, std::string(value));
}

void Preferences::Together(const std::function<void()>& writes) {
    store().Together(writes);
}

bool Preferences::Has(std::string_view key) {
    return all().contains(key);
}

void Preferences::Delete(std::string_view key) {
    store().Delete({std::string(key)});
}

void Preferences::DeleteAll() {
    PreferenceFile::Keys keys;
    for (const auto& [key, value] : all()) keys.insert(key);
    store().Delete(std::move(keys));
}

const Preferences::Values& Preferences::all() {
    return store().values();
}

void Preferences::Open(const std::filesystem::path& folder) {
    store().Open(folder);
}

void Preferences::Close() {
    store().Close();
}

bool Preferences::Flush() {
    return store().Flush();
}

void Preferences::Maintain() {
    store().Maintain();
}

}  // namespace engine
