/*
 * Stores boolean settings by integer id behind a mutex, with one shared instance for the process;
 * an id without a stored value yields the default the caller passes.
 */
#include "Base_Settings.hxx"

namespace tevra {

const std::shared_ptr<Base_Settings>& Base_Settings::Default()
{
  static const std::shared_ptr<Base_Settings> THE_SETTINGS = std::make_shared<Base_Settings>();
  return THE_SETTINGS;
}

bool Base_Settings::BoolValue(int theId, bool theDefault) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  const auto anIt = myBoolValues.find(theId);
  return anIt == myBoolValues.end() ? theDefault : anIt->second;
}

void Base_Settings::SetBoolValue(int theId, bool theValue)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myBoolValues[theId] = theValue;
}

void Base_Settings::Reset(int theId)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // Erasing differs from storing false: the next BoolValue returns its caller's default again.
  myBoolValues.erase(theId);
}

} // namespace tevra
