// Whatever befalls a save while it is being written, the next start has the old one or the new.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/core/save_fixture.h"
#include "tests/support/long_form.h"

namespace {

namespace fs = std::filesystem;

// Each save differs from the one before it in several places, and often in its length.
Progress progress_of_save(int number) {
    Progress numbered{.overall_maxchain = number, .totalchain = number};
    numbered.resultdata_time.fill(number % 2 * 123456);
    return numbered;
}

void write_save(int number) {
    progress = progress_of_save(number);
    save_game();
}

// Saves over and over in a copy of this process, and kills it that many saves' time after its first two. Returns how
// many it had reported as finished.
int saves_until_killed(double delay) {
    int reports[2];
    if (pipe(reports) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");

    char report = 0;
    if (child == 0) {
        close(reports[0]);
        do {
            write_save(progress.totalchain + 1);
        } while (write(reports[1], &report, 1) == 1);
        _exit(EXIT_FAILURE);
    }
    close(reports[1]);
    int finished = 0;
    const auto await_save = [&] { return read(reports[0], &report, 1) == 1 && ++finished > 0; };

    // The second save is timed, since builds differ tenfold in speed.
    await_save();
    const auto start = std::chrono::steady_clock::now();
    await_save();
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * delay);
    kill(child, SIGKILL);

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    while (await_save()) continue;
    close(reports[0]);
    return finished;
}

// While it lives, no file can grow beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limit{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usual_handler);
    }

private:
    rlimit usual{};
    void (*usual_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// While it lives, the folder can be read but not changed. Root heeds no permissions, and so steps down.
class ReadOnly {
public:
    explicit ReadOnly(fs::path path) : folder(std::move(path)) {
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms{0444});
        fs::permissions(folder, fs::perms{0555});
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
    }
    ~ReadOnly() {
        EXPECT_EQ(seteuid(user), 0);
        fs::permissions(folder, fs::perms::owner_all);
    }

private:
    static constexpr uid_t nobody = 65534;

    fs::path folder;
    uid_t user = geteuid();
};

TEST_F(Save, AProcessKilledWhileItSavesLosesAtMostThatSave) {
    const int kills = rounds_to_play(100, 1500);
    int drafts_left = 0;
    Random random(1);
    restart();
    for (int round = 0; round < kills; ++round) {
        const int before = progress.totalchain;
        const int finished = before + saves_until_killed(random.real(0, 3));
        drafts_left += file_exists(local.string() + ".tmp");

        // Each platform in turn, so that the kill also falls between a save and its upload.
        restart({.os = std::array{os_kind_linux, os_kind_windows, os_kind_android}[round % 3]});
        ASSERT_FALSE(game->logged("cannot be read") || game->logged("broken")) << "round " << round;
        ASSERT_TRUE(progress == progress_of_save(finished) || progress == progress_of_save(finished + 1))
            << "round " << round << ": save " << progress.totalchain << " in place of " << finished;
    }
    fmt::print("{} kills in {} saves, {} of them with the new file half made\n", kills, progress.totalchain,
               drafts_left);
}

TEST_F(Save, ADiskThatFillsUpAtAnyByteLeavesTheOldSave) {
    restart();
    write_save(1);
    const auto size = static_cast<int>(fs::file_size(local));
    for (int room = size - 1; room >= 0; room -= rounds_to_play(97, 1)) {
        SCOPED_TRACE(room);
        {
            const FullDisk full(room);
            write_save(3);
        }
        ASSERT_TRUE(game->logged("Save: failed"));
        ASSERT_FALSE(file_exists(local.string() + ".tmp"));
        restart();
        ASSERT_TRUE(progress == progress_of_save(1));
    }
}

TEST_F(Save, AReadOnlyDiskLoadsAndPlaysAndTakesSavesAgainOnceItCan) {
    restart();
    write_save(1);
    {
        const ReadOnly locked(folder.path());
        write_save(2);
        EXPECT_TRUE(game->logged("Save: failed"));
        restart();
        EXPECT_TRUE(progress == progress_of_save(1));
        write_save(2);
    }
    write_save(3);
    restart();
    EXPECT_TRUE(progress == progress_of_save(3));
}

TEST_F(Save, TheFirstStartNeedsNoWritableDisk) {
    const ReadOnly locked(folder.path());
    for (OsKind os : {os_kind_linux, os_kind_windows, os_kind_android, os_kind_ios}) {
        restart({.os = os});
        EXPECT_EQ(current_room(), rm_title);
        EXPECT_TRUE(game->logged("Save: failed"));
    }
}

TEST_F(Save, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    ASSERT_TRUE(write_file(local, "damaged"));
    {
        const ReadOnly locked(folder.path());
        restart();
    }
    write_save(1);
    EXPECT_EQ(read_file(local), "damaged");
}

}  // namespace
