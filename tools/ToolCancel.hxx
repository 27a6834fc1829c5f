#ifndef ToolCancel_HeaderFile
#define ToolCancel_HeaderFile

#include <Base_ProgressStatus.hxx>

namespace tevra {
namespace tool {

//! Ctrl-C (SIGINT) and SIGTERM cancel the work: the progress status of every job that
//! runs is cancelled, so a read stops where it is, and no job starts after that. A second
//! signal ends the process at once. The tool then exits with 130.
class ToolCancel
{
public:
  //! Blocks the two signals and starts the thread that waits for them. Called at start,
  //! before any other thread, so every thread inherits the mask.
  static void Install();

  //! True once a signal came.
  static bool IsRequested() noexcept;

  //! Registers a job's status for its lifetime; a status registered after a signal is
  //! cancelled at once.
  class Scope
  {
  public:
    explicit Scope(const Base_ProgressStatus& theStatus);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    Base_ProgressStatus myStatus;
  };

  //! The exit code of a cancelled run.
  static constexpr int THE_EXIT_CODE = 130;
};

} // namespace tool
} // namespace tevra

#endif
