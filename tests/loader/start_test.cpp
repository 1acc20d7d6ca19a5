// The built loader, run from a folder of its own inside a job, so every process it starts is seen in order.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/loader/temp_folder.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;

std::string ProgramFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string text(path, length);
  return text.substr(0, text.find_last_of('\\'));
}

std::string Built(const std::string& name) {
  return ProgramFolder() + "\\" + name;
}

struct JobRun {
  bool finished = false;  // the program ended within the time-out
  DWORD exitCode = STILL_ACTIVE;
  DWORD pid = 0;
  std::vector<DWORD> started;  // every process of the job, the program first, in the order they began
  bool allEnded = false;       // the last process of the job has ended
};

// Runs a program in a job that kills whatever is left when the run is over.
JobRun RunInJob(const std::string& program, const std::string& currentFolder) {
  JobRun run;
  const HANDLE job = CreateJobObjectA(nullptr, nullptr);
  const HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT link{job, port};
  SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &link, sizeof link);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + program + "\"";
  if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                     currentFolder.c_str(), &startup, &process)) {
    run.pid = process.dwProcessId;
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    run.finished = WaitForSingleObject(process.hProcess, kTimeoutMs) == WAIT_OBJECT_0;
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    DWORD event = 0;
    ULONG_PTR key = 0;
    LPOVERLAPPED data = nullptr;
    while (GetQueuedCompletionStatus(port, &event, &key, &data, kTimeoutMs)) {
      if (event == JOB_OBJECT_MSG_NEW_PROCESS) {
        run.started.push_back(static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(data)));
      } else if (event == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
        run.allEnded = true;
        break;
      }
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(job);
  CloseHandle(port);
  return run;
}

// What a stand-in wrote about its start; pid 0 when it never ran.
struct StandInRecord {
  DWORD pid = 0;
  std::string commandLine;
  std::string currentFolder;
};

StandInRecord ReadRecord(const std::string& log) {
  StandInRecord record;
  std::ifstream in(log, std::ios::binary);
  std::string pid;
  if (std::getline(in, pid) && std::getline(in, record.commandLine) &&
      std::getline(in, record.currentFolder)) {
    record.pid = std::stoul(pid);
  }
  return record;
}

constexpr char kPage[] = OSTREL_PROBE_PAGE;

// A folder holding a copy of a loader build and the stand-in page program, as the probe build opens it.
void PlaceLoader(const TempFolder& folder, const std::string& loader) {
  ASSERT_TRUE(CopyFileA(Built(loader).c_str(), (folder / loader).c_str(), FALSE)) << loader;
  ASSERT_TRUE(CopyFileA(Built("loader_standin.exe").c_str(), (folder / kPage).c_str(), FALSE));
}

struct MissingCase {
  const char* loader;
  bool folderNamedLikeProgram;  // a folder "Ostrel.dat" is no program either
};

void PrintTo(const MissingCase& c, std::ostream* out) {
  *out << c.loader << (c.folderNamedLikeProgram ? " beside a folder Ostrel.dat" : " alone");
}

class WithoutMainProgram : public ::testing::TestWithParam<MissingCase> {};

TEST_P(WithoutMainProgram, OpensNothingStartsNothingEndsWithZero) {
  const MissingCase& c = GetParam();
  TempFolder folder("ostrel loader missing");
  ASSERT_NO_FATAL_FAILURE(PlaceLoader(folder, c.loader));
  if (c.folderNamedLikeProgram) {
    ASSERT_TRUE(CreateDirectoryA((folder / "Ostrel.dat").c_str(), nullptr));
  }

  const JobRun run = RunInJob(folder / c.loader, ProgramFolder());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.started, std::vector<DWORD>{run.pid});
  EXPECT_TRUE(run.allEnded);
  EXPECT_EQ(folder.Files().size(), 2u);  // the two copies, no record of a start
}

INSTANTIATE_TEST_SUITE_P(Loader, WithoutMainProgram,
                         ::testing::Values(MissingCase{"loader.exe", false},
                                           MissingCase{"loader_probe.exe", false},
                                           MissingCase{"loader_probe.exe", true}));

class WithMainProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(WithMainProgram, OpensThePageThenStartsTheProgramInItsFolder) {
  TempFolder folder(GetParam());
  ASSERT_NO_FATAL_FAILURE(PlaceLoader(folder, "loader_probe.exe"));
  ASSERT_TRUE(CopyFileA(Built("loader_standin.exe").c_str(), (folder / "Ostrel.dat").c_str(), FALSE));

  // Started from another folder: the child's folder must come from the loader's own path.
  const JobRun run = RunInJob(folder / "loader_probe.exe", ProgramFolder());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0u);
  ASSERT_TRUE(run.allEnded);

  const StandInRecord page = ReadRecord(folder / (std::string(kPage) + ".log"));
  const StandInRecord child = ReadRecord(folder / "Ostrel.dat.log");
  ASSERT_NE(page.pid, 0u) << "the page was not opened";
  ASSERT_NE(child.pid, 0u) << "the main program was not started";
  EXPECT_EQ(run.started, (std::vector<DWORD>{run.pid, page.pid, child.pid}));
  EXPECT_EQ(child.commandLine, "\"" + (folder / "Ostrel.dat") + "\"");
  EXPECT_EQ(child.currentFolder, folder.path());
}

INSTANTIATE_TEST_SUITE_P(Loader, WithMainProgram,
                         ::testing::Values("ostrel-loader", "ostrel loader with blanks", "启动 目录"));

}  // namespace
