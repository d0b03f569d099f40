// The runner against a hostile working folder, hostile inputs and a failing system: nothing is loaded from the
// working folder, no input makes it hang or grow without bound, and no output is lost or changed on the way.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

// Runs the command through the shell and returns what it wrote to standard output. Standard error
// is in the text just where the command itself says 2>&1. The exit status is dropped, so callers
// have to judge by the text or by the files left behind; a pipe that cannot be opened gives an
// empty string.
std::string Command(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    // fread gives a short count at the end of the output and then 0, which ends the loop;
    // appending by count keeps a last, partly filled buffer from bringing in stale bytes.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Every entry of the file's run paths that the loader would take relative to the working folder.
std::vector<std::string> UnsafeRunPathEntries(const fs::path& file) {
  const std::string dynamic = Command("readelf -d '" + file.string() + "' 2>&1");
  // Without this check a missing readelf or an unreadable file would yield no entries and look
  // like a pass.
  EXPECT_TRUE(Contains(dynamic, "Dynamic section")) << file << ": " << dynamic;
  std::vector<std::string> unsafe;
  // readelf prints each entry as "(RUNPATH)  Library runpath: [a:b]" (or RPATH and rpath).
  for (const std::string_view tag : {"Library runpath: [", "Library rpath: ["}) {
    for (size_t at = dynamic.find(tag); at != std::string::npos; at = dynamic.find(tag, at + 1)) {
      const size_t first = at + tag.size();
      const size_t close = dynamic.find(']', first);
      if (close == std::string::npos) break;
      // The added colon ends the last entry like the others: "/a:lib" becomes "/a:lib:" and splits
      // into "/a" and "lib". An empty list becomes ":", which gives one empty entry, and the
      // loader reads an empty entry as the working folder.
      const std::string paths = dynamic.substr(first, close - first) + ":";
      for (size_t start = 0, colon; (colon = paths.find(':', start)) != std::string::npos; start = colon + 1) {
        const std::string path = paths.substr(start, colon - start);
        // An absolute path passes, and so does one that starts with $ORIGIN, which the loader
        // replaces by the folder of the file itself. The quotes make an empty entry visible as ''
        // in a failure message.
        if (path.empty() || (path[0] != '/' && path.rfind("$ORIGIN", 0) != 0)) unsafe.push_back("'" + path + "'");
      }
    }
  }
  return unsafe;
}

// Checks the files as built and again after an install into the test's own folder, since an
// install step may rewrite run paths.
TEST(RunnerSafety, NoRunPathEntryPointsAtTheWorkingFolderBuiltOrInstalled) {
  TemporaryFolder folder;
  const std::string install =
      Command("cmake --install '" + BuildFolder().string() + "' --prefix '" + (folder / "prefix").string() + "' 2>&1");
  std::vector<fs::path> files = {Runner(), BuildFolder() / "lumenvale-plugins.so",
                                 BuildFolder() / "lumenvale-screen.so"};
  // The iterator throws when the prefix does not exist, so an install that made nothing fails the
  // test here.
  for (const auto& entry : fs::recursive_directory_iterator(folder / "prefix"))
    if (entry.is_regular_file() &&
        (entry.path().parent_path().filename() == "bin" || entry.path().extension() == ".so"))
      files.push_back(entry.path());
  // Three files from the build folder and three from the prefix. The count keeps a file that was
  // not installed, or went elsewhere, from slipping past the loop below unchecked.
  EXPECT_EQ(files.size(), 6u) << "the runner, the module and the window system library, built and installed: "
                              << install;
  for (const auto& file : files) EXPECT_EQ(UnsafeRunPathEntries(file), std::vector<std::string>{}) << file;
  // Installed, the runner finds its module where it was installed.
  const std::string run = "cd '" + folder.Path().string() + "' && prefix/bin/lumenvale-host convert '" +
                          (Samples() / "grid.bmp").string() + "' out.lvd 2>&1";
  // A convert that succeeds prints nothing; 2>&1 puts any complaint, the shell's included, into
  // the compared text.
  EXPECT_EQ(Command(run), "");
  EXPECT_TRUE(fs::exists(folder / "out.lvd"));
}

// The planted file bears the name of a library that C++ programs commonly load, and the runner
// starts with its folder as the working folder. The exit status is checked as well, since a runner
// that failed to start would leave no marker file either.
TEST(RunnerSafety, ALibraryPlantedInTheWorkingFolderIsNotLoaded) {
  TemporaryFolder folder;
  fs::copy_file(BuildFolder() / "tests" / "planted" / "libgcc_s.so.1", folder / "libgcc_s.so.1");
  const Outcome outcome = RunRunner("list", folder);
  EXPECT_EQ(outcome.exit, 0) << outcome.err;
  EXPECT_FALSE(fs::exists(folder / "planted-library-ran"));
}

// A small disk of its own, mounted for one test (the tests run as root, in CI too).
class SmallDisk {
 public:
  // Makes the folder and mounts a tmpfs on it with the given options, such as "size=256k". A mount
  // that fails does not throw, so a test must assert Mounted() first; otherwise it would work on
  // the ordinary disk. Declare the object after its TemporaryFolder: it is then destroyed first,
  // and the disk is gone before the folder's own destructor runs.
  SmallDisk(const fs::path& at, const char* options) : at_(at) {
    fs::create_directory(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options) == 0;
  }
  // MNT_DETACH takes the disk out of the tree at once, even while something still has a file open
  // on it; a plain unmount would fail as busy.
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  // Writes until the disk refuses more.
  void Fill() const {
    // The name matters: the full-disk test accepts "filler" as the one entry left on the disk.
    const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    // With size=256k there is room for 64 blocks of 4096 bytes; the write after that fails and
    // ends the loop. A short write still counts as progress, so the loop goes on until nothing
    // more fits.
    const std::vector<char> block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
  }

 private:
  fs::path at_;
  // True after a successful mount alone; the destructor relies on it to unmount nothing that this
  // object did not mount.
  bool mounted_ = false;
};

// A picture with a path file beside it in the folder: grid.lvd, 64 x 48 RGB, and tri.path.
void WriteInputs(const TemporaryFolder& folder) {
  // Call it once for each folder: copy_file throws when its target already exists.
  WriteLvd(folder / "grid.lvd", Noise(ImageMode::RGB, 8, 64, 48));
  fs::copy_file(Samples() / "triangle.path", folder / "tri.path");
}

// Tries each of three kinds of input in each of eight uses, 24 runs in all. Reading /dev/zero
// never comes to an end, and opening a pipe that has no writer blocks, so the refusal has to come
// before the runner reads.
TEST(RunnerSafety, InputsThatAreNoRegularFilesAreRefusedAtOnce) {
  TemporaryFolder folder;
  WriteInputs(folder);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_directory(folder / "folder");
  // The name stands in for X in the commands, the target is what the link of that name points to,
  // and the last field is the text the error must contain.
  struct Kind {
    const char* name;
    fs::path target;
    const char* said;
  };
  const Kind kinds[] = {{"zero", "/dev/zero", "it is a device, not a file"},
                        {"pipe", folder / "pipe", "it is a named pipe, not a file"},
                        {"folder", folder / "folder", "it is a folder, not a file"}};
  // Every way a file comes in: the document in each format, a mask, a path and a displacement map; X is the input.
  const std::pair<const char*, const char*> uses[] = {
      {"X.lvd", "convert X.lvd out.lvd"},
      {"X.bmp", "convert X.bmp out.lvd"},
      {"X.tga", "convert X.tga out.lvd"},
      {"X.iff", "convert X.iff out.lvd"},
      {"X.exr", "convert X.exr out.lvd"},
      {"X.lvd", "filter Twirl grid.lvd out.lvd --mask X.lvd"},
      {"X.lvd", "filter Displace grid.lvd out.lvd DspF=X.lvd"},
      {"X.path", "export-paths grid.lvd out.sk --path T=X.path"},
  };
  for (const auto& kind : kinds) {
    for (auto [file, use] : uses) {
      // Replaces each X by the kind's name and searches on behind the inserted text. For "zero",
      // "convert X.lvd out.lvd" becomes "convert zero.lvd out.lvd".
      const auto named = [&](std::string text) {
        for (size_t at = text.find('X'); at != std::string::npos;
             at = text.find('X', at + std::string_view(kind.name).size())) {
          text.replace(at, 1, kind.name);
        }
        return text;
      };
      std::error_code ignored;
      // Several uses share the name X.lvd, so the link of an earlier round may still be there, and
      // create_symlink would throw on it. Removing a link leaves its target alone.
      fs::remove(folder / named(file), ignored);
      fs::create_symlink(kind.target, folder / named(file));
      // A run that hangs is ended by timeout, whose exit status is then 124, so it fails the check
      // for 1 instead of stalling the tests.
      const Outcome outcome = RunRunner(named(use), folder, "timeout 20");
      EXPECT_EQ(outcome.exit, 1) << named(use) << ": " << outcome.err;
      EXPECT_TRUE(Contains(outcome.err, kind.said)) << named(use) << ": " << outcome.err;
    }
  }
}

// The mode of the file replaced is kept, and a link keeps pointing at its file, which is the one replaced.
TEST(RunnerSafety, ReplacingAFileKeepsItsModeAndALinkStaysALink) {
  TemporaryFolder folder;
  WriteInputs(folder);
  std::ofstream(folder / "private.lvd") << "old";
  fs::permissions(folder / "private.lvd", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directory(folder / "elsewhere");
  std::ofstream(folder / "elsewhere" / "real.lvd") << "old";
  // A relative target is resolved from the folder that holds the link, so this reaches
  // elsewhere/real.lvd whatever the working folder is.
  fs::create_symlink("elsewhere/real.lvd", folder / "link.lvd");
  for (const char* out : {"private.lvd", "link.lvd"}) {
    const Outcome outcome = RunRunner(std::string("convert grid.lvd ") + out, folder);
    ASSERT_EQ(outcome.exit, 0) << outcome.err;
  }
  EXPECT_EQ(fs::status(folder / "private.lvd").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The semicolon makes the wrapper a shell command of its own, so the mask is set in the shell
  // that then starts the runner. A mask of 027 turns 0666 into 0640: the owner reads and writes,
  // the group reads.
  ASSERT_EQ(RunRunner("convert grid.lvd new.lvd", folder, "umask 027;").exit, 0);
  EXPECT_EQ(fs::status(folder / "new.lvd").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "a new file is made as the user's mask says";
  EXPECT_TRUE(fs::is_symlink(folder / "link.lvd"));
  // The file began as the text "old"; a width of 64 shows that grid.lvd was written through the
  // link.
  EXPECT_EQ(ReadLvd(folder / "elsewhere" / "real.lvd").width, 64);
  EXPECT_EQ(Slurp(folder / "elsewhere" / "real.lvd"), Slurp(folder / "private.lvd"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "elsewhere")) ++files;
  EXPECT_EQ(files, 1) << "nothing left beside the link's file";
}

// A process that has ended, for the leftovers of a killed run.
pid_t EndedProcess() {
  // The child leaves by _exit, which runs none of the test program's exit handlers and flushes
  // none of its copied buffers. The parent must wait for it: until then the ended child keeps its
  // process number as a zombie and would still look alive.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(RunnerSafety, TerminatingOrHangingUpASaveWritesNothingAndLeavesNothing) {
  TemporaryFolder folder;
  // Large enough that the save takes a while, so that the signal can arrive in the middle of it.
  WriteLvd(folder / "big.lvd", Noise(ImageMode::RGB, 8, 4000, 4000));
  // The codes are 128 plus the signal's number: 128 + 15 = 143 for SIGTERM and 128 + 1 = 129 for
  // SIGHUP.
  for (const auto& [signal, code] : {std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
    // Started by fork and exec and not by RunRunner, so that the child's process number is the
    // runner's own and the signal reaches it, not a shell in between.
    const pid_t child = ::fork();
    if (child == 0) {
      ::chdir(folder.Path().c_str());
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      ::execl(Runner().c_str(), "lumenvale-host", "convert", "big.lvd", "out.exr", nullptr);
      ::_exit(127);
    }
    // The save has begun when its temporary file is there; while it is written only its owner may read it.
    fs::path temporary;
    // Looks again and again until the partial appears, for at most 60 seconds. It yields between
    // looks and does not sleep, to catch the save early.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         temporary.empty() && std::chrono::steady_clock::now() < until;) {
      for (const auto& entry : fs::directory_iterator(folder.Path()))
        if (Contains(entry.path().filename().string(), ".out.exr.part-") && fs::exists(entry.path() / "out.exr"))
          temporary = entry.path() / "out.exr";
      if (temporary.empty()) std::this_thread::yield();
    }
    ASSERT_FALSE(temporary.empty());
    // The file may vanish between being found and being looked at; the error is then set and the
    // mode is not judged.
    std::error_code gone;
    const auto mode = fs::status(temporary, gone).permissions() & fs::perms::all;
    EXPECT_TRUE(gone || mode == (fs::perms::owner_read | fs::perms::owner_write)) << "mode " << int(mode);
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The runner must end by an exit of its own with that code; a process killed outright by the
    // signal fails WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == code) << "signal " << signal << ": status " << status;
    EXPECT_FALSE(fs::exists(folder / "out.exr"));
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      EXPECT_FALSE(Contains(entry.path().filename().string(), ".part-")) << entry.path();
  }
}

// Leaves the same two things under two process numbers, one ended and one alive: a partial's
// folder beside OUT and a file in the scratch folder. The next run must remove the first pair and
// keep the second.
TEST(RunnerSafety, WhatKilledRunsLeftIsSweptAtTheNextStart) {
  TemporaryFolder folder;
  WriteInputs(folder);
  // The live number is that of the test program itself, which is sure to be running while the
  // runner sweeps.
  const std::string dead = std::to_string(EndedProcess()), alive = std::to_string(::getpid());
  // The scratch folder's name ends in the effective user's number. It lies under the test's own
  // tmp folder, which the run below is given as TMPDIR, so the system's temporary folder stays out
  // of the test.
  const fs::path scratch = folder / "tmp" / ("Lumenvale-" + std::to_string(::geteuid()));
  fs::create_directories(scratch);
  fs::permissions(scratch, fs::perms::owner_all);
  for (const std::string& pid : {dead, alive}) {
    fs::create_directory(folder / (".out.lvd.part-" + pid + "-1"));
    std::ofstream(scratch / (pid + "_123_TVM_0")) << "scratch";
  }
  const Outcome outcome =
      RunRunner("convert grid.lvd out.lvd", folder, "env TMPDIR='" + (folder / "tmp").string() + "'");
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  EXPECT_FALSE(fs::exists(folder / (".out.lvd.part-" + dead + "-1")));
  EXPECT_FALSE(fs::exists(scratch / (dead + "_123_TVM_0")));
  EXPECT_TRUE(fs::exists(folder / (".out.lvd.part-" + alive + "-1"))) << "a live process keeps its files";
  EXPECT_TRUE(fs::exists(scratch / (alive + "_123_TVM_0")));
}

// Two cases on one path, in turn: first a link to a folder, then a real folder that belongs to
// someone else.
TEST(RunnerSafety, AScratchFolderThatIsNotTheUsersOwnIsNamedWithWhatToDo) {
  TemporaryFolder folder;
  WriteInputs(folder);
  const fs::path scratch = folder / "tmp" / ("Lumenvale-" + std::to_string(::geteuid()));
  fs::create_directories(folder / "tmp" / "other");
  fs::create_directory_symlink(folder / "tmp" / "other", scratch);
  const std::string tmp = "env TMPDIR='" + (folder / "tmp").string() + "'";
  const Outcome link = RunRunner("filter Twirl grid.lvd out.lvd", folder, tmp);
  EXPECT_EQ(link.exit, 1);
  EXPECT_TRUE(Contains(link.err, "is a symbolic link, not a folder: remove it, or set TMPDIR")) << link.err;
  // Takes away the link and not the folder it points to, which frees the name for the second case.
  fs::remove(scratch);
  fs::create_directory(scratch);
  const passwd* nobody = ::getpwnam("nobody");
  // getpwnam gives null when the system has no such user; the fields are read just below.
  ASSERT_NE(nobody, nullptr);
  ASSERT_EQ(::chown(scratch.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << "the tests run as root";
  const Outcome theirs = RunRunner("filter Twirl grid.lvd out.lvd", folder, tmp);
  EXPECT_EQ(theirs.exit, 1);
  EXPECT_TRUE(Contains(theirs.err, "belongs to the user nobody: remove it, or set TMPDIR")) << theirs.err;
  EXPECT_FALSE(fs::exists(folder / "out.lvd"));
}

// The disk is full before the first run, so each of the six commands meets the lack of space while
// it writes.
TEST(RunnerSafety, AFullDiskIsSaidToBeFullForEveryFormatAndTheExport) {
  TemporaryFolder folder;
  WriteInputs(folder);
  const SmallDisk disk(folder / "full", "size=256k");
  ASSERT_TRUE(disk.Mounted()) << "the tests run as root, with the right to mount";
  disk.Fill();
  for (const char* command : {"convert grid.lvd full/out.bmp", "convert grid.lvd full/out.tga",
                              "convert grid.lvd full/out.iff", "convert grid.lvd full/out.exr",
                              "convert grid.lvd full/out.lvd", "export-paths grid.lvd full/out.sk --path T=tri.path"}) {
    const Outcome outcome = RunRunner(command, folder);
    EXPECT_EQ(outcome.exit, 1) << command;
    EXPECT_TRUE(Contains(outcome.err, "the disk is full.")) << command << ": " << outcome.err;
  }
  for (const auto& entry : fs::directory_iterator(folder / "full"))
    EXPECT_EQ(entry.path().filename(), "filler") << "nothing left on the full disk";
}

// A read-only mount is used because the tests run as root, whom the permission bits of a folder
// would not stop.
TEST(RunnerSafety, AFolderThatCannotBeWrittenIsSaidToBe) {
  TemporaryFolder folder;
  WriteInputs(folder);
  const SmallDisk disk(folder / "ro", "size=64k");
  ASSERT_TRUE(disk.Mounted()) << "the tests run as root, with the right to mount";
  // The temporary stream closes the file at the end of this statement. That has to happen before
  // the remount, which the system refuses while a file on the disk is open for writing.
  std::ofstream(folder / "ro" / "exists.lvd") << "old";
  ASSERT_EQ(::mount("tmpfs", (folder / "ro").c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
  const Outcome outcome = RunRunner("convert grid.lvd ro/exists.lvd", folder);
  EXPECT_EQ(outcome.exit, 1);
  EXPECT_TRUE(Contains(outcome.err, "the folder ro is not writable (the file is written beside it and then renamed"))
      << outcome.err;
  EXPECT_EQ(Slurp(folder / "ro" / "exists.lvd"), "old");
}

// Nothing but a regular file is ever replaced: OUT that is a device, a pipe or a folder, itself or at the end of a
// link, is refused before any work (here IN does not even exist) and stays as it was.
TEST(RunnerSafety, AnOutputThatIsNoRegularFileIsRefusedBeforeAnyWork) {
  TemporaryFolder folder;
  WriteInputs(folder);
  ASSERT_EQ(::mknod((folder / "device.bmp").c_str(), S_IFCHR | 0644, makedev(1, 3)), 0) << "the tests run as root";
  ASSERT_EQ(::mkfifo((folder / "pipe.lvd").c_str(), 0600), 0);
  fs::create_directory(folder / "folder.lvd");
  fs::create_symlink("/dev/null", folder / "null.bmp");
  fs::create_symlink("pipe.lvd", folder / "to-pipe.lvd");
  const std::pair<const char*, const char*> outputs[] = {
      {"device.bmp", "it is a device, not a file"},
      {"pipe.lvd", "it is a named pipe, not a file"},
      {"folder.lvd", "it is a folder, not a file"},
      {"null.bmp", "it is a symbolic link to a device, not a file"},
      {"to-pipe.lvd", "it is a symbolic link to a named pipe, not a file"},
  };
  // Lists name and inode of each entry, so that a file replaced under its old name shows as a
  // change too. lstat looks at a link itself and not at its target. The two files that RunRunner
  // writes are left out, and the list is sorted because a folder is read in no fixed order.
  const auto entries = [&] {
    std::vector<std::pair<std::string, ino_t>> list;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      struct stat status {};
      ::lstat(entry.path().c_str(), &status);
      if (entry.path().filename() != "out.txt" && entry.path().filename() != "err.txt")
        list.emplace_back(entry.path().filename().string(), status.st_ino);
    }
    std::sort(list.begin(), list.end());
    return list;
  };
  // Taken after all the set-up, so the comparison at the end covers the inputs as well as the five
  // outputs.
  const auto before = entries();
  for (const auto& [out, said] : outputs) {
    // The loop variable is a copy, so OUT can be replaced in it. In the first two commands IN is
    // missing, and an error about OUT shows that OUT was looked at first.
    for (std::string line :
         {"convert missing.lvd OUT", "filter Twirl missing.lvd OUT", "export-paths grid.lvd OUT --path T=tri.path"}) {
      line.replace(line.find("OUT"), 3, out);
      const Outcome outcome = RunRunner(line, folder, "timeout 20");
      EXPECT_EQ(outcome.exit, 1) << line << ": " << outcome.err;
      // Compares the whole text, so a second message, such as one about the missing input, would
      // fail the test.
      EXPECT_EQ(outcome.err, "cannot write " + std::string(out) + ": " + said + ", and was left as it is.\n") << line;
      EXPECT_EQ(outcome.out, "") << line;
    }
  }
  EXPECT_EQ(entries(), before) << "every entry as it was, and nothing beside them";
  EXPECT_TRUE(fs::is_character_file(folder / "device.bmp"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "pipe.lvd")));
}

// Only what the runner itself makes is swept: a folder of a partial's name that holds anything else, or is a link,
// or is another user's, is left with all it holds.
TEST(RunnerSafety, TheSweepRemovesOnlyPartialsOfTheRunnersOwnShape) {
  TemporaryFolder folder;
  WriteInputs(folder);
  const std::string dead = std::to_string(EndedProcess());
  // Gives the path of a partial's folder: with process number 4321, "3" gives
  // .out.lvd.part-4321-3. All the cases carry the ended process's number, so none is spared
  // because its maker still runs.
  const auto partial = [&](const std::string& n) { return folder / (".out.lvd.part-" + dead + "-" + n); };
  // Case 1 holds a proper partial and a foreign folder besides; both must stay, for the sweep
  // takes a folder whole or not at all.
  fs::create_directory(partial("1"));
  fs::create_directory(partial("1") / "inner");
  std::ofstream(partial("1") / "inner" / "keep.txt") << "mine";
  std::ofstream(partial("1") / "out.lvd") << "partial";
  fs::create_directory(partial("2"));
  std::ofstream(partial("2") / "notes.txt") << "mine";
  // Case 3 is the one to be removed: the right name, a real folder, the user's own, and nothing in
  // it but out.lvd. It shows that the sweep did run, without which the other checks would prove
  // nothing.
  fs::create_directory(partial("3"));
  std::ofstream(partial("3") / "out.lvd") << "a partial the runner left";
  fs::create_directory(partial("4"));
  std::ofstream(partial("4") / "out.lvd") << "another user's";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  // Just the folder changes hands; the file in it still belongs to the user running the test.
  ASSERT_EQ(::chown(partial("4").c_str(), nobody->pw_uid, nobody->pw_gid), 0) << "the tests run as root";
  fs::create_directory(folder / "elsewhere");
  std::ofstream(folder / "elsewhere" / "out.lvd") << "mine";
  fs::create_directory_symlink(folder / "elsewhere", partial("5"));
  // The name ends in "6x", not in a plain number, so it does not have the form of a partial's name
  // although the contents fit.
  fs::create_directory(partial("6x"));
  std::ofstream(partial("6x") / "out.lvd") << "mine";
  const Outcome outcome = RunRunner("convert grid.lvd out.lvd", folder);
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  EXPECT_EQ(Slurp(partial("1") / "inner" / "keep.txt"), "mine");
  EXPECT_EQ(Slurp(partial("1") / "out.lvd"), "partial");
  EXPECT_EQ(Slurp(partial("2") / "notes.txt"), "mine");
  EXPECT_FALSE(fs::exists(partial("3"))) << "the runner's own leftover goes";
  EXPECT_EQ(Slurp(partial("4") / "out.lvd"), "another user's");
  EXPECT_TRUE(fs::is_symlink(partial("5")));
  // Reads the target by its own path: a sweep that followed the link would have emptied this
  // folder.
  EXPECT_EQ(Slurp(folder / "elsewhere" / "out.lvd"), "mine");
  EXPECT_EQ(Slurp(partial("6x") / "out.lvd"), "mine");
}

// Every name that fits a folder can be OUT: the partial's name is shortened to fit, and what a killed run left under
// such a name is swept.
TEST(RunnerSafety, TheLongestNamesCanBeWrittenAndTheirPartialsSwept) {
  TemporaryFolder folder;
  WriteInputs(folder);
  const std::string dead = std::to_string(EndedProcess());
  // 255 bytes is the longest name that Linux file systems commonly take, so a partial's name
  // cannot hold such an OUT in full. At 239 it still can, with a process number of up to seven
  // digits: 1 + 239 + 6 + 7 + 2 = 255.
  for (const size_t length : {size_t{239}, size_t{255}}) {
    const std::string out = std::string(length - 4, 'n') + ".lvd";
    std::string name = ".";
    // With a process number of five digits, 254 - (5 + 8) = 241 characters of OUT are kept, and
    // the name comes to 1 + 241 + 6 + 5 + 2 = 255. A shorter OUT goes in whole, as substr stops at
    // its end.
    name += out.substr(0, 254 - (dead.size() + 8));  // leaves room for ".part-PID-7"
    name += ".part-";
    name += dead;
    name += "-7";
    const fs::path left = folder / name;
    ASSERT_LE(left.filename().string().size(), 255u);
    fs::create_directory(left);
    // The file inside bears OUT's full name; the shortening applies to the folder alone.
    std::ofstream(left / out) << "left by a killed run";
    const Outcome outcome = RunRunner("convert grid.lvd " + out, folder);
    ASSERT_EQ(outcome.exit, 0) << length << ": " << outcome.err;
    EXPECT_EQ(ReadLvd(folder / out).width, 64) << length;
    EXPECT_FALSE(fs::exists(left)) << length;
  }
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_FALSE(Contains(entry.path().filename().string(), ".part-")) << entry.path();
}

// With no inode left for the temporary file the run fails in words and leaves nothing behind.
TEST(RunnerSafety, NoFreeInodesLeavesNothingBehind) {
  TemporaryFolder folder;
  WriteInputs(folder);
  const SmallDisk disk(folder / "few", "size=1m,nr_inodes=16");
  ASSERT_TRUE(disk.Mounted()) << "the tests run as root, with the right to mount";
  // Counts the empty files made until the disk has no inode left; their names run from 0 to made -
  // 1.
  int made = 0;
  while (::mknod((folder / "few" / std::to_string(made)).c_str(), S_IFREG | 0600, 0) == 0) ++made;
  ASSERT_GT(made, 0);
  fs::remove(folder / "few" / "0");  // one inode: enough for the partial's folder, not for its file
  const Outcome outcome = RunRunner("convert grid.lvd few/out.lvd", folder);
  EXPECT_EQ(outcome.exit, 1);
  // The system reports a lack of inodes with the same error as a lack of space, hence the same
  // words.
  EXPECT_EQ(outcome.err, "cannot write few/out.lvd: the disk is full.\n");
  int left = 0;
  for (const auto& entry : fs::directory_iterator(folder / "few")) {
    // The filler files have digits for names, so a leading dot would mean a partial left behind.
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    ++left;
  }
  // One less than were made, because "0" was removed above: 15 files made would leave 14. A
  // smaller number would mean that the run removed files it had not made.
  EXPECT_EQ(left, made - 1);
}

// A TMPDIR that names no folder is not made, path and all: the system's temporary folder serves instead.
TEST(RunnerSafety, AMissingTemporaryFolderIsNeverMade) {
  TemporaryFolder folder;
  WriteInputs(folder);
  // Three values that name no folder: an absolute path whose parent is missing too, a relative
  // name, and a regular file.
  for (const std::string& tmpdir :
       {(folder / "missing" / "deeper").string(), std::string("relative"), (folder / "grid.lvd").string()}) {
    const Outcome outcome = RunRunner("filter Twirl grid.lvd out.lvd", folder, "env TMPDIR='" + tmpdir + "'");
    EXPECT_EQ(outcome.exit, 0) << tmpdir << ": " << outcome.err;
  }
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_FALSE(fs::exists(folder / "relative"));
  // The input given as TMPDIR must still be a file, not replaced by a folder of that name.
  EXPECT_TRUE(fs::is_regular_file(folder / "grid.lvd"));
}

// Writing to /dev/full fails as on a full disk. A short text may sit in a buffer until the program
// ends, so the error can come as late as the last flush and must still turn the exit status into
// 1.
TEST(RunnerSafety, OutputLostOnStandardOutputIsAFailure) {
  TemporaryFolder folder;
  const std::string scan = "find-photos '" + (Samples() / "scan.bmp").string() + "'";
  for (const std::string& command : {std::string("list"), std::string("help Twirl"), scan, std::string("--version"),
                                     std::string("-h"), std::string("--help"), std::string("filter --help")}) {
    // The line is built here because RunRunner sends standard output to out.txt; standard error
    // still goes to a file, to be read below.
    const std::string line =
        "cd '" + folder.Path().string() + "' && '" + Runner().string() + "' " + command + " >/dev/full 2>err.txt";
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
    EXPECT_TRUE(Contains(Slurp(folder / "err.txt"), "cannot write to standard output")) << command;
  }
}

}  // namespace
}  // namespace standin::test
