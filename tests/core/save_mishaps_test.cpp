// Whatever befalls a save while it is being written, the next start has the old one or the new.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "core/boss_data.h"
#include "core/save_merge.h"
#include "core/settings.h"
#include "tests/core/save_fixture.h"
#include "tests/flow/rounds.h"
#include "tests/flow/small_print.h"
#include "tests/support/long_form.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

// The files that writes were making when they stopped.
int drafts_in(const fs::path& folder) {
    int drafts = 0;
    for (const auto& entry : fs::directory_iterator(folder)) drafts += entry.path().extension() == ".tmp";
    return drafts;
}

// Waits for a copy of this process, and tells whether it ended as it meant to.
bool ended_well(pid_t child, int signal = 0) {
    int status = 0;
    waitpid(child, &status, 0);
    return signal ? WIFSIGNALED(status) && WTERMSIG(status) == signal : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool still_running(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Runs `work` in a copy of this process, which never returns from it.
template <class Work>
pid_t in_a_copy(Work work) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        work();
        _exit(EXIT_SUCCESS);
    }
    return child;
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

// Ends the run, and empties its save folder for the next case.
void end_and_empty(std::optional<Harness>& game, const fs::path& folder) {
    game.reset();
    fs::remove_all(folder);
    fs::create_directory(folder);
}

// What the last frame wrote in the screen font.
bool on_screen(std::string_view key) {
    return draw_list.characters.find(text_game(key, settings.lang)) != std::string::npos;
}

// Wins a fight, and waits until the panel is whole and may be left.
void win_a_fight(Harness& game) {
    start_fight(game, 2);
    win(game, {.chain = 7});
    ASSERT_TRUE(game.run_until([] { return battle.controlable; }, 600)) << "the results never end";
}

// Other programs' files, which a save folder shared with them holds beside the game's, some named as drafts are.
const std::array others_files{"Documents/thesis/chapter.odt.2024-12.tmp", "Documents/savedata.ini.77-7.tmp",
                              "Documents/backup.7-3.tmp"};

// The folder is shared with other programs' files, which stay as they are.
TEST_F(Save, AProcessKilledWhileItSavesLosesAtMostThatSave) {
    const int kills = rounds_to_play(100, 1500);
    int drafts_left = 0;
    Random random(1);
    for (const char* file : others_files) ASSERT_TRUE(write_file(folder.path() / file, file));
    restart();
    for (int round = 0; round < kills; ++round) {
        const int before = progress.totalchain;
        const int finished = before + saves_until_killed(random.real(0, 3));
        drafts_left += drafts_in(folder.path());

        // Each platform in turn, so that the kill also falls between a save and its upload.
        restart({.os = std::array{os_kind_linux, os_kind_windows, os_kind_android}[round % 3]});
        ASSERT_FALSE(game->logged("cannot be read") || game->logged("broken")) << "round " << round;
        ASSERT_TRUE(progress == progress_of_save(finished) || progress == progress_of_save(finished + 1))
            << "round " << round << ": save " << progress.totalchain << " in place of " << finished;
        ASSERT_EQ(drafts_in(folder.path()), 0) << "round " << round;
        ASSERT_EQ(unsaved(), Unsaved::no) << "round " << round;
    }
    for (const char* file : others_files) EXPECT_EQ(read_file(folder.path() / file), file);
    fmt::print("{} kills in {} saves, {} of them with the new file half made\n", kills, progress.totalchain,
               drafts_left);
}

// The stand-ins' files are written as the save is, in folders of their own. The save folder may be one that holds
// other programs' files too, some of them named as drafts are: those stay.
TEST_F(Save, OnlyTheDraftsOfTheGamesOwnFilesAreClearedAtTheNextStart) {
    const fs::path elsewhere = folder.path() / "elsewhere";
    ASSERT_TRUE(write_file(elsewhere / "kept.ini", seal_save_map(encode_save_map())));
    fs::create_symlink(elsewhere / "kept.ini", local);
    const std::pair<const char*, bool> files[] = {
        {"savedata.ini.77-1.tmp", false},
        {"savedata.json.77-2.tmp", false},
        {"savedata.ini.before-cloud-2.77-3.tmp", false},
        {"elsewhere/kept.ini.77-4.tmp", false},
        {"steam/stats.txt.77-5.tmp", false},
        {"play_games/saved_game.json.77-6.tmp", false},
        {"notes.tmp", true},
        {"backup.7-3.tmp", true},
        {"Documents/thesis/chapter.odt.2024-12.tmp", true},
        {"Documents/savedata.ini.77-7.tmp", true},
        {"elsewhere/savedata.ini.77-8.tmp", true},
        {"steam/notes.txt.77-9.tmp", true},
        {"savedata.ini.backup.77-10.tmp", true},
        {"savedata.ini.77-11.tmp.old", true},
    };
    for (const auto& [file, _] : files) ASSERT_TRUE(write_file(folder.path() / file, "half"));
    for (const OsKind os : {os_kind_windows, os_kind_android}) restart({.os = os});
    for (const auto& [file, kept] : files) EXPECT_EQ(file_exists(folder.path() / file), kept) << file;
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
        ASSERT_EQ(unsaved(), Unsaved::cannot_write);
        ASSERT_EQ(drafts_in(folder.path()), 0);
        restart();
        ASSERT_EQ(unsaved(), Unsaved::no);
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

// Where the progress matters, a player reads it: on the title before playing, and under the results of a fight whose
// records could not be kept. The game goes on, and once the save can be written again the notice goes.
TEST_F(Save, APlayerIsToldOnScreenWhenProgressCannotBeSavedAndPlaysOn) {
    const fs::path inside = folder.path() / "inside";
    using Trouble = std::shared_ptr<void>;
    const std::pair<const char*, std::function<Trouble()>> cases[] = {
        {"a full disk", [] { return std::make_shared<FullDisk>(100); }},
        {"a read-only folder", [&] { return std::make_shared<ReadOnly>(folder.path()); }},
        {"a link loop",
         [&] {
             fs::remove(local);
             fs::create_symlink("loop", local);
             fs::create_symlink(local.filename(), folder.path() / "loop");
             return Trouble();
         }},
        {"a link into a read-only folder",
         [&] {
             fs::create_directory(inside);
             fs::rename(local, inside / "savedata.ini");
             fs::create_symlink(inside / "savedata.ini", local);
             fs::permissions(folder.path(), fs::perms{0755});
             return std::make_shared<ReadOnly>(inside);
         }},
        {"a folder in its place",
         [&] {
             fs::remove(local);
             fs::create_directory(local);
             return Trouble();
         }},
    };
    int lang = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        end_and_empty(game, folder.path());
        restart();
        write_save(1);
        game.reset();
        {
            const Trouble trouble = make();
            restart();
            settings.lang = static_cast<Language>(lang++ % language_count);
            game->run(60);
            EXPECT_TRUE(on_screen("unsaved")) << "on the title";
            win_a_fight(*game);
            EXPECT_TRUE(on_screen("unsaved")) << "under the results";
        }
        if (fs::is_symlink(local) || fs::is_directory(local)) fs::remove(local);
        restart();
        game->run(60);
        EXPECT_FALSE(on_screen("unsaved"));
        EXPECT_EQ(std::ranges::count(small_print(), "v1.0.6"), 1);
        win_a_fight(*game);
        EXPECT_FALSE(on_screen("unsaved"));
    }
}

TEST_F(Save, TheFirstStartNeedsNoWritableDisk) {
    const ReadOnly locked(folder.path());
    for (OsKind os : {os_kind_linux, os_kind_windows, os_kind_android, os_kind_ios}) {
        restart({.os = os});
        EXPECT_EQ(current_room(), rm_title);
        EXPECT_TRUE(game->logged("Save: failed"));
    }
}

TEST(Files, TwoWritersOfOneFileNeverLeaveItHalfWritten) {
    const TempFolder folder;
    const fs::path file = folder.path() / "shared.txt";
    const std::string contents[] = {std::string(40'000, 'a'), std::string(10'000, 'b')};
    const int writes = rounds_to_play(150, 3000);
    std::vector<pid_t> writers;
    for (const std::string& content : contents) {
        writers.push_back(in_a_copy([&] {
            for (int i = 0; i < writes; ++i) {
                if (!write_file(file, content)) _exit(EXIT_FAILURE);
            }
        }));
    }
    int reads = 0;
    int torn = 0;
    for (int running = 2; running > 0;) {
        running = 0;
        for (pid_t writer : writers) running += still_running(writer);
        const auto read = read_file(file);
        ++reads;
        torn += read && *read != contents[0] && *read != contents[1];
    }
    for (pid_t writer : writers) EXPECT_TRUE(ended_well(writer)) << "a write failed";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(drafts_in(folder.path()), 0);
    fmt::print("{} reads while two copies wrote {} times each, {} of them torn\n", reads, writes, torn);
}

TEST_F(Save, ASecondCopyOnTheSameFolderPlaysOnWithoutSaving) {
    restart();
    write_save(1);
    game.reset();
    const int first_copy = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(first_copy, LOCK_EX | LOCK_NB), 0);

    restart();
    EXPECT_TRUE(progress == progress_of_save(1));
    write_save(2);
    write_save(3);
    EXPECT_EQ(std::ranges::count_if(
                  game->log(), [](const std::string& line) { return line.find("another copy") != std::string::npos; }),
              1);
    game->run(60);
    EXPECT_TRUE(on_screen("open twice"));

    close(first_copy);
    restart();
    EXPECT_TRUE(progress == progress_of_save(1));
    write_save(4);
    restart();
    EXPECT_TRUE(progress == progress_of_save(4));
}

// The first copy closes while the second plays on. At its next save the second takes the folder, and keeps what both
// saved: each one's levels, palettes and characters, the better of their records, and the counts of both.
TEST_F(Save, ASecondCopySavesOnceTheFirstHasClosedAndKeepsWhatBothSaved) {
    const int both = boss_data[10].uniq_id, first_only = boss_data[11].uniq_id, second_only = boss_data[12].uniq_id;
    restart();
    progress.boss_progress[both] = true;
    progress.resultdata_maxchain[both] = 10;
    progress.resultdata_time[both] = 50'000;
    progress.totalchain = 1000;
    save_game();
    game.reset();

    int started[2], go_on[2];
    ASSERT_EQ(pipe(started), 0);
    ASSERT_EQ(pipe(go_on), 0);
    char note = 0;
    const pid_t first_copy = in_a_copy([&] {
        Harness first({.save_dir = folder.path()});
        first.boot();
        if (write(started[1], &note, 1) != 1 || read(go_on[0], &note, 1) != 1) _exit(EXIT_FAILURE);
        progress.boss_progress[first_only] = true;
        progress.resultdata_maxchain[first_only] = 3;
        progress.resultdata_time[both] = 40'000;
        progress.totalchain += 50;
        progress.palette_progress[7] = true;
        save_game();
    });
    ASSERT_EQ(read(started[0], &note, 1), 1);

    restart();
    game->run(60);
    EXPECT_TRUE(on_screen("open twice")) << "on the title";
    progress.boss_progress[second_only] = true;
    progress.resultdata_maxchain[second_only] = 0;
    progress.resultdata_maxchain[both] = 20;
    progress.resultdata_time[both] = 60'000;
    progress.totalchain += 100;
    progress.character_progress[chara_jasper] = true;
    win_a_fight(*game);
    EXPECT_TRUE(on_screen("open twice")) << "under the results";

    ASSERT_EQ(write(go_on[1], &note, 1), 1);
    ASSERT_TRUE(ended_well(first_copy));
    game->enter_room(rm_levelselect);  // which saves
    game->run();
    EXPECT_TRUE(game->logged("so this one saves from now on"));
    game->enter_room(rm_title);
    game->run(60);
    EXPECT_FALSE(on_screen("open twice"));

    restart();
    EXPECT_FALSE(game->logged("another copy"));
    EXPECT_TRUE(progress.boss_progress[both] && progress.boss_progress[first_only] &&
                progress.boss_progress[second_only]);
    EXPECT_EQ(progress.resultdata_maxchain[both], 20);
    EXPECT_EQ(progress.resultdata_time[both], 40'000);
    EXPECT_EQ(progress.resultdata_maxchain[first_only], 3);
    EXPECT_EQ(progress.resultdata_maxchain[second_only], 0);
    EXPECT_GE(progress.resultdata_maxchain[boss_data[2].uniq_id], 7) << "the fight that the second copy won";
    EXPECT_EQ(progress.totalchain, 1000 + 50 + 100 + 7);
    EXPECT_TRUE(progress.palette_progress[7] && progress.character_progress[chara_jasper]);
    for (int pipe_end : {started[0], started[1], go_on[0], go_on[1]}) close(pipe_end);
}

// Both copies may have counted the same level: first cleared, or raised to three stars, in each. Captures are each
// copy's own.
TEST(Merge, ALevelThatBothCopiesCountedCountsOnce) {
    const Progress base{.totalchain = 100, .maxstar = {4, 1}, .maxstar_total = 5, .defeat_num = 9};
    Progress both = base;
    both.totalchain += 10;
    both.maxstar[0] = 5;  // the same last level of the first floor
    both.maxstar_total = 6;
    both.defeat_num = 10;
    Progress theirs = both;
    theirs.totalchain += 20;
    theirs.maxstar[1] = 2;

    for (const auto& [mine, other] : {std::pair(both, theirs), std::pair(theirs, both)}) {
        const Progress merged = merged_progress(base, mine, other);
        EXPECT_EQ(merged.maxstar[0], 5) << "a floor has five levels";
        EXPECT_EQ(merged.maxstar[1], 2);
        EXPECT_EQ(merged.maxstar_total, 6);
        EXPECT_EQ(merged.defeat_num, 10);
        EXPECT_EQ(merged.totalchain, 100 + 10 + 30);
    }
}

// The services keep what a run sends them. A second copy's achievements and stats are its own until it takes the
// folder; then they join what the first copy sent, and neither loses any.
TEST_F(Save, ASecondCopyThatTakesTheFolderKeepsTheAchievementsAndStatsOfBoth) {
    const fs::path steam_stats = folder.path() / "steam/stats.txt";
    const fs::path steam_achievements = folder.path() / "steam/achievements.txt";
    const fs::path game_center = folder.path() / "game_center/achievements.txt";
    const int first_copy = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(first_copy, LOCK_EX | LOCK_NB), 0);

    restart({.os = os_kind_windows});
    StandIns& second = game->stand_ins();
    second.steam.achievements.set("ACV_POOL", 1);
    second.steam.stats.set("CLEARS", 4);
    second.steam.stats.set("TOTALCHAIN", 50);
    second.game_center.achievements.set("ACV_TOTALCHAIN_2", 1);
    // Meanwhile the first copy sends its own.
    ASSERT_TRUE(write_file(steam_achievements, "ACV_CHEST 1\n"));
    ASSERT_TRUE(write_file(steam_stats, "CLEARS 2\nTOTALCHAIN 80\n"));
    close(first_copy);

    save_game();  // which takes the folder
    // As the results count on, in the step of their save, from what the service holds.
    second.steam.stats.set("TOTALCHAIN", second.steam.stats.get("TOTALCHAIN") + 5);
    second.steam.achievements.set("ACV_ANUBIS", 1);
    game.reset();
    EXPECT_EQ(read_file(steam_achievements), "ACV_ANUBIS 1\nACV_CHEST 1\nACV_POOL 1\n");
    EXPECT_EQ(read_file(steam_stats), "CLEARS 4\nTOTALCHAIN 85\n");
    EXPECT_EQ(read_file(game_center), "ACV_TOTALCHAIN_2 1\n") << "which the save now says was posted";
}

// The stand-ins' files are the first copy's too: the second neither writes them nor moves them aside.
TEST_F(Save, ASecondCopyLeavesTheServicesFilesToTheFirst) {
    const fs::path stats = folder.path() / "steam/stats.txt";
    const std::string unreadable = "\xFF\xFF";
    ASSERT_TRUE(write_file(stats, unreadable));
    const int first_copy = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(first_copy, LOCK_EX | LOCK_NB), 0);

    restart({.os = os_kind_windows});
    EXPECT_TRUE(game->logged("starting afresh, without saving"));
    EXPECT_FALSE(game->logged("starting a new save"));
    game->stand_ins().steam.achievements.set("ACV_POOL", 1);
    EXPECT_EQ(game->stand_ins().steam.achievements.get("ACV_POOL"), 1) << "for this run";
    EXPECT_FALSE(file_exists(folder.path() / "steam/achievements.txt"));
    EXPECT_EQ(read_file(stats), unreadable);
    EXPECT_FALSE(file_exists(stats.string() + ".damaged-1"));
    close(first_copy);
}

TEST_F(Save, TwoCopiesOnOneFolderKilledTogetherLeaveAWholeSave) {
    const int rounds = rounds_to_play(3, 100);
    Random random(2);
    restart();
    write_save(1);
    for (int round = 0; round < rounds; ++round) {
        game.reset();
        std::vector<pid_t> copies;
        for (int copy = 0; copy < 2; ++copy) {
            copies.push_back(in_a_copy([&] {
                Harness run({.save_dir = folder.path()});
                run.boot();
                for (;;) write_save(progress.totalchain + 1);  // until killed
            }));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(random.real(0.2, 1)));
        for (pid_t copy : copies) kill(copy, SIGKILL);
        for (pid_t copy : copies) EXPECT_TRUE(ended_well(copy, SIGKILL)) << "it ended by itself";

        restart();
        ASSERT_FALSE(game->logged("cannot be read")) << "round " << round;
        ASSERT_TRUE(progress == progress_of_save(progress.totalchain)) << "round " << round;
    }
    fmt::print("{} rounds of two copies killed together, {} saves\n", rounds, progress.totalchain);
}

// The first copy is killed while it saves over and over, and the second, which counts on and saves as often, takes the
// folder at its next save. The save is whole, and holds at least what the first copy saved.
TEST_F(Save, ASecondCopyThatOutlivesAKilledFirstKeepsAllThatItSaved) {
    const int rounds = rounds_to_play(3, 60);
    int taken_over = 0;
    Random random(3);
    restart();
    write_save(1);
    for (int round = 0; round < rounds; ++round) {
        game.reset();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        char report = 0;
        const pid_t first = in_a_copy([&] {
            Harness run({.save_dir = folder.path()});
            run.boot();
            for (;;) {
                if (write(reports[1], &report, 1) != 1) _exit(EXIT_FAILURE);
                write_save(progress.totalchain + 1);  // until killed
            }
        });
        close(reports[1]);
        ASSERT_EQ(read(reports[0], &report, 1), 1) << "the first copy never started";
        const pid_t second = in_a_copy([&] {
            Harness run({.save_dir = folder.path()});
            run.boot();
            for (;;) {
                ++progress.totalchain;  // until killed
                save_game();
            }
        });
        std::this_thread::sleep_for(std::chrono::duration<double>(random.real(0.05, 0.3)));
        kill(first, SIGKILL);
        EXPECT_TRUE(ended_well(first, SIGKILL));
        int first_saves = 0;
        while (read(reports[0], &report, 1) == 1) ++first_saves;
        close(reports[0]);
        std::this_thread::sleep_for(std::chrono::duration<double>(random.real(0, 0.3)));
        kill(second, SIGKILL);
        EXPECT_TRUE(ended_well(second, SIGKILL));

        const int before = progress.totalchain;
        restart();
        ASSERT_FALSE(game->logged("cannot be read")) << "round " << round;
        // A report comes before each save but the first: so many were finished, and perhaps one more.
        ASSERT_GE(progress.totalchain, before + first_saves) << "round " << round;
        taken_over += progress.totalchain > before + first_saves + 1;
    }
    fmt::print("{} rounds of a first copy killed beside a second, which took over in {}\n", rounds, taken_over);
    EXPECT_GT(taken_over, 0);
}

// In a copy of this process, which is given 5 s.
bool starts_and_saves(const fs::path& folder, OsKind os = os_kind_linux) {
    const pid_t copy = in_a_copy([&] {
        Harness run({.os = os, .save_dir = folder});
        run.boot();
        write_save(1);
    });
    for (int waited = 0; waited < 500 && still_running(copy); ++waited) std::this_thread::sleep_for(10ms);
    if (still_running(copy)) kill(copy, SIGKILL);
    return ended_well(copy);
}

// A pipe would keep the start waiting for a writer that never comes, and a folder's files are not ours to move.
TEST_F(Save, WhatIsNoPlainFileIsLeftWhereItIsAndTheGamePlaysOn) {
    const fs::path inside = folder.path() / "inside";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(local.c_str(), 0644), 0); }},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo(inside.c_str(), 0644), 0);
             fs::create_symlink(inside, local);
         }},
        {"a folder", [&] { fs::create_directory(local); }},
        {"a link to a folder",
         [&] {
             fs::create_directory(inside);
             fs::create_symlink(inside, local);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        end_and_empty(game, folder.path());
        make();
        const fs::file_type before = fs::status(local).type();

        ASSERT_TRUE(starts_and_saves(folder.path())) << "the start never ended";
        restart();
        EXPECT_EQ(current_room(), rm_title);
        EXPECT_TRUE(game->logged("is not a plain file"));
        EXPECT_EQ(fs::status(local).type(), before);
        for (const fs::path& name : {local, inside}) EXPECT_FALSE(file_exists(name.string() + ".damaged-1"));
    }
}

// The stand-ins keep files of their own in the save folder: in the long form, each of them in turn.
TEST_F(Save, APipeOrAFolderInPlaceOfAServicesFileHoldsNothingUp) {
    const std::array files{"steam/stats.txt", "play_games/account.txt", "game_center/achievements.txt",
                           "steam/achievements.txt", "play_games/achievements.txt"};
    for (int i = 0; i < rounds_to_play(1, files.size()); ++i) {
        for (const bool pipe : {true, false}) {
            for (const OsKind os : {os_kind_windows, os_kind_android, os_kind_ios}) {
                SCOPED_TRACE(testing::Message() << files[i] << (pipe ? " a pipe" : " a folder") << " on " << os);
                end_and_empty(game, folder.path());
                const fs::path file = folder.path() / files[i];
                fs::create_directories(pipe ? file.parent_path() : file);
                if (pipe) {
                    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
                }
                const fs::file_type before = fs::status(file).type();
                ASSERT_TRUE(starts_and_saves(folder.path(), os)) << "the start never ended";
                EXPECT_EQ(fs::status(file).type(), before);
                EXPECT_FALSE(file_exists(file.string() + ".damaged-1"));
            }
        }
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
