/*
 * Sorts a raw argument list into flags, option values and positional names in one pass, and
 * converts values to numbers or units when asked. Options are stored under their long name
 * whichever form was typed. An unknown option therefore fails in the constructor, but a bad number
 * or unit fails only when its getter is called.
 */
#include "ToolOptions.hxx"

#include <charconv>

namespace tevra {
namespace tool {

namespace {

const OptionSpec* FindLong(const std::vector<OptionSpec>& theSpecs, const std::string& theName)
{
  for (const OptionSpec& aSpec : theSpecs) {
    if (theName == aSpec.Name) {
      return &aSpec;
    }
  }
  return nullptr;
}

const OptionSpec* FindShort(const std::vector<OptionSpec>& theSpecs, char theName)
{
  for (const OptionSpec& aSpec : theSpecs) {
    // A Short of 0 marks an option without a short form.
    if (aSpec.Short != 0 && aSpec.Short == theName) {
      return &aSpec;
    }
  }
  return nullptr;
}

} // namespace

ToolArguments::ToolArguments(const std::vector<std::string>& theArguments, const std::vector<OptionSpec>& theSpecs)
{
  bool isOptionsEnd = false;
  for (std::size_t i = 0; i < theArguments.size(); ++i) {
    const std::string& anArgument = theArguments[i];
    if (isOptionsEnd || anArgument.size() < 2 || anArgument[0] != '-') {
      myPositional.push_back(anArgument); // "-" alone is a name too (standard input)
      continue;
    }
    if (anArgument == "--") {
      isOptionsEnd = true;
      continue;
    }
    const OptionSpec* aSpec = nullptr;
    std::string aValue;
    bool hasValue = false;
    if (anArgument[1] == '-') {
      const std::size_t anEqual = anArgument.find('=');
      // In "--unit=mm" the equals sign is at index 6, so the name is the 4 characters from index
      // 2, "unit", and the value is "mm".
      aSpec = FindLong(theSpecs, anArgument.substr(2, anEqual == std::string::npos ? std::string::npos : anEqual - 2));
      if (anEqual != std::string::npos) {
        aValue = anArgument.substr(anEqual + 1);
        hasValue = true;
      }
    } else {
      // Short flags cannot be bundled: "-ab" means option a with the value "b", and is refused
      // when a takes no value.
      aSpec = FindShort(theSpecs, anArgument[1]);
      if (anArgument.size() > 2) { // "-j4"
        aValue = anArgument.substr(2);
        hasValue = true;
      }
    }
    if (aSpec == nullptr || (hasValue && !aSpec->TakesValue)) {
      throw UsageError("unknown option '" + anArgument + "'");
    }
    if (!aSpec->TakesValue) {
      myFlags.insert(aSpec->Name);
      continue;
    }
    if (!hasValue) {
      if (i + 1 == theArguments.size()) {
        throw UsageError(std::string("option --") + aSpec->Name + " needs a value");
      }
      // The next argument is consumed whatever it looks like, so a value may begin with a dash, as
      // in a negative number.
      aValue = theArguments[++i];
    }
    myValues[aSpec->Name] = aValue;
  }
}

std::string ToolArguments::Value(const std::string& theName, const std::string& theDefault) const
{
  const auto aValue = myValues.find(theName);
  return aValue == myValues.end() ? theDefault : aValue->second;
}

int ToolArguments::IntValue(const std::string& theName, int theDefault, int theMin, int theMax) const
{
  const auto aText = myValues.find(theName);
  if (aText == myValues.end()) {
    // The default is returned without a range check.
    return theDefault;
  }
  int aValue = 0;
  const char* const anEnd = aText->second.data() + aText->second.size();
  const std::from_chars_result aResult = std::from_chars(aText->second.data(), anEnd, aValue);
  // from_chars stops at the first character that does not fit, so the end pointer must be compared
  // to refuse "12x". Empty text and numbers too large for int set the error code.
  if (aResult.ec != std::errc() || aResult.ptr != anEnd || aValue < theMin || aValue > theMax) {
    throw UsageError("--" + theName + " takes a whole number from " + std::to_string(theMin) + " to " + std::to_string(theMax)
                     + ", not '" + aText->second + "'");
  }
  return aValue;
}

Base_LengthUnit ToolArguments::UnitValue(const std::string& theName, Base_LengthUnit theDefault) const
{
  const auto aText = myValues.find(theName);
  if (aText == myValues.end()) {
    return theDefault;
  }
  const std::pair<const char*, Base_LengthUnit> THE_UNITS[] = {
    {"mm", Base_LengthUnit_Millimetre}, {"cm", Base_LengthUnit_Centimetre}, {"m", Base_LengthUnit_Metre},
    {"in", Base_LengthUnit_Inch},       {"ft", Base_LengthUnit_Foot},
  };
  for (const auto& aUnit : THE_UNITS) {
    // The match is exact and case-sensitive: "MM" is refused.
    if (aText->second == aUnit.first) {
      return aUnit.second;
    }
  }
  throw UsageError("--" + theName + " takes mm, cm, m, in or ft, not '" + aText->second + "'");
}

} // namespace tool
} // namespace tevra
