#ifndef Base_Settings_HeaderFile
#define Base_Settings_HeaderFile

#include "Base_Export.hxx"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace tevra {

//! Identifiers of the core's settings.
enum Base_SettingId : int
{
  //! Whether writers append a viewpoint that shows the whole model (default false).
  Base_Setting_SaveViewpoint = 7500
};

//! An in-memory store of settings by identifier. Thread-safe.
class TEVRA_CORE_EXPORT Base_Settings
{
public:
  //! The process-wide settings.
  static const std::shared_ptr<Base_Settings>& Default();

  //! The value stored under theId, or theDefault when none is.
  bool BoolValue(int theId, bool theDefault) const;
  void SetBoolValue(int theId, bool theValue);
  //! Forgets the value stored under theId.
  void Reset(int theId);

private:
  mutable std::mutex myMutex;
  std::unordered_map<int, bool> myBoolValues;
};

} // namespace tevra

#endif
