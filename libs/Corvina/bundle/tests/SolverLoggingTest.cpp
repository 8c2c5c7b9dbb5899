// The solver library's log lines reach the program's log: not stderr, nor log files of their own.
#include "bundle/SolverLogging.h"

#include "logCapture.h"

#include <gtest/gtest.h>

#include <glog/logging.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Counts the solver's files in the temporary directory by name prefix; rfind with position 0
// matches at the start of the name and nowhere else.
int solverLogFiles()
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        n += entry.path().filename().string().rfind("tillora-solver", 0) == 0;
    return n;
}

} // namespace

TEST(SolverLogging, GoesToTheProgramsLog)
{
    // Files from earlier runs may already lie there, so the test compares counts instead of
    // expecting zero.
    const int filesBefore = solverLogFiles();
    std::FILE* err = std::tmpfile();
    // Text still buffered for the real stderr must leave before descriptor 2 is redirected, or it
    // would land in the temporary file and fail the test.
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(fileno(err), 2);
    std::string logged;
    {
        LogCapture log;
        corv::bundle::routeSolverLogging();
        corv::bundle::routeSolverLogging(); // once is enough
        LOG(WARNING) << "Linear solver failure. Failed to compute a step: Matrix not positive definite";
        LOG(ERROR) << "Terminating: Residual and Jacobian evaluation failed.";
        logged = log.text.str();
    }
    // Pushes out what was buffered during the capture while descriptor 2 still points at the
    // temporary file.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::rewind(err);
    std::string written;
    for (int c; (c = std::fgetc(err)) != EOF;)
        written += char(c);
    std::fclose(err);
    EXPECT_EQ(written, "") << "stderr holds no solver line";
    EXPECT_NE(logged.find("Matrix not positive definite"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Residual and Jacobian evaluation failed"), std::string::npos) << logged;
    EXPECT_EQ(solverLogFiles(), filesBefore) << "no log files of the solver's own";
}
