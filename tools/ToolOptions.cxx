/*
 * Sorts a command line into flags, values and positional names by a table of option specs, in one
 * pass from left to right. Values are kept as text under the option's main name, and the typed
 * getters parse them when a command asks, each with its own limits and default. A number in the
 * wrong form is therefore reported at the getter, not while the line is split. Both stages report
 * mistakes by throwing UsageError with a text for the user.
 */
#include "ToolOptions.hxx"

#include <charconv>
#include <cmath>
#include <string>

namespace tevra {
namespace tool {

namespace {

// Matches the whole name; abbreviations are not recognised. The pointer leads into theSpecs and
// holds as long as that vector is unchanged.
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
    // 0 marks an option without a short form and must not match any character.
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
  const auto aStore = [this](const OptionSpec& theSpec, const std::string* theValue) {
    // An alias is stored under the name it stands for, so getters must ask for that one. When an
    // option with a value is repeated, the last value wins.
    const std::string aName = theSpec.AliasOf != nullptr ? theSpec.AliasOf : theSpec.Name;
    if (theValue == nullptr) {
      myFlags.insert(aName);
    } else {
      myValues[aName] = *theValue;
    }
  };
  for (std::size_t i = 0; i < theArguments.size(); ++i) {
    const std::string& anArgument = theArguments[i];
    // The size test also takes an empty argument as a name, and it guards the look at the second
    // character further down.
    if (isOptionsEnd || anArgument.size() < 2 || anArgument[0] != '-') {
      myPositional.push_back(anArgument); // "-" alone is a name too (standard input)
      continue;
    }
    if (anArgument == "--") {
      // The "--" itself is dropped; whatever follows is a name, even with a leading dash.
      isOptionsEnd = true;
      continue;
    }
    if (anArgument[1] != '-') {
      // "-fj4": flags one after the other, and the first option with a value takes the rest.
      for (std::size_t k = 1; k < anArgument.size(); ++k) {
        const OptionSpec* aSpec = FindShort(theSpecs, anArgument[k]);
        if (aSpec == nullptr) {
          throw UsageError("unknown option '-" + std::string(1, anArgument[k]) + "'"
                           + (anArgument.size() > 2 ? " in '" + anArgument + "'" : std::string()));
        }
        if (!aSpec->TakesValue) {
          aStore(*aSpec, nullptr);
          continue;
        }
        // In "-fj4" the f at index 1 is a flag, and the j at index 2 takes the text from index 3,
        // "4". At the last letter the rest is empty, and the next argument is used.
        std::string aValue = anArgument.substr(k + 1);
        if (aValue.empty()) {
          if (i + 1 == theArguments.size()) {
            throw UsageError(std::string("option --") + aSpec->Name + " needs a value");
          }
          // Moving i on keeps the loop from reading the value again as an argument. It is taken
          // even if it begins with a dash.
          aValue = theArguments[++i];
        }
        aStore(*aSpec, &aValue);
        // The rest of the argument was the value, so its characters must not be read as flags.
        break;
      }
      continue;
    }
    const std::size_t anEqual = anArgument.find('=');
    // In "--jobs=4" the equal sign is at index 6, so 4 characters from index 2 give "jobs".
    // Without one the name runs to the end.
    const OptionSpec* aSpec = FindLong(theSpecs, anArgument.substr(2, anEqual == std::string::npos ? std::string::npos : anEqual - 2));
    // A flag given with "=" is refused too, since its value would otherwise be lost.
    if (aSpec == nullptr || (anEqual != std::string::npos && !aSpec->TakesValue)) {
      throw UsageError("unknown option '" + anArgument + "'");
    }
    if (!aSpec->TakesValue) {
      aStore(*aSpec, nullptr);
      continue;
    }
    std::string aValue;
    if (anEqual != std::string::npos) {
      // "--name=" stores an empty value and does not reach for the next argument, unlike a short
      // option with nothing after it.
      aValue = anArgument.substr(anEqual + 1);
    } else if (i + 1 == theArguments.size()) {
      throw UsageError(std::string("option --") + aSpec->Name + " needs a value");
    } else {
      aValue = theArguments[++i];
    }
    aStore(*aSpec, &aValue);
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
    return theDefault;
  }
  int aValue = 0;
  const char* const anEnd = aText->second.data() + aText->second.size();
  const std::from_chars_result aResult = std::from_chars(aText->second.data(), anEnd, aValue);
  // The end test refuses "4x", where parsing stops at the x. A number too large for int sets the
  // error code and gets the same message. The default is returned above without a range check.
  if (aResult.ec != std::errc() || aResult.ptr != anEnd || aValue < theMin || aValue > theMax) {
    throw UsageError("--" + theName + " takes a whole number from " + std::to_string(theMin) + " to " + std::to_string(theMax)
                     + ", not '" + aText->second + "'");
  }
  return aValue;
}

namespace {

//! theText as a positive finite number, nothing after it; false otherwise.
bool ParsePositive(const std::string& theText, double& theValue)
{
  const char* const anEnd = theText.data() + theText.size();
  const std::from_chars_result aResult = std::from_chars(theText.data(), anEnd, theValue);
  // from_chars also accepts "inf" and "nan", hence the isfinite test. theValue may have changed
  // even when this returns false.
  return aResult.ec == std::errc() && aResult.ptr == anEnd && std::isfinite(theValue) && theValue > 0.;
}

} // namespace

ToolLength ToolArguments::LengthValue(const std::string& theName, const ToolLength& theDefault) const
{
  const auto aText = myValues.find(theName);
  if (aText == myValues.end()) {
    return theDefault;
  }
  // The order matters: "mm" and "cm" also end with "m", so metre must come last, or "5mm" would be
  // split into "5m" and "m".
  const std::pair<const char*, Base_LengthUnit> THE_UNITS[] = {
    {"mm", Base_LengthUnit_Millimetre}, {"cm", Base_LengthUnit_Centimetre}, {"in", Base_LengthUnit_Inch},
    {"ft", Base_LengthUnit_Foot},       {"m", Base_LengthUnit_Metre},
  };
  const std::string& aValue = aText->second;
  ToolLength aLength;
  // Applies when no suffix matches: "0.001" is taken as metres and gives 1 mm.
  aLength.Unit = Base_LengthUnit_Metre;
  std::string aNumber = aValue;
  for (const auto& aUnit : THE_UNITS) {
    const std::size_t aSize = std::char_traits<char>::length(aUnit.first);
    if (aValue.size() >= aSize && aValue.compare(aValue.size() - aSize, aSize, aUnit.first) == 0) {
      aLength.Unit = aUnit.second;
      aNumber = aValue.substr(0, aValue.size() - aSize);
      break;
    }
  }
  double aCount = 1.;
  // A unit alone leaves aNumber empty and aCount at 1, so "in" means one inch, 25.4 mm. An empty
  // value has neither number nor unit and is refused.
  if (aValue.empty() || (!aNumber.empty() && !ParsePositive(aNumber, aCount))) {
    throw UsageError("--" + theName + " takes mm, cm, m, in, ft or a length such as 2.54mm, 0.1in or 0.001 (metres), not '" + aValue
                     + "'");
  }
  aLength.Millimetres = aCount * Base_LengthUnitCoefficient(aLength.Unit);
  return aLength;
}

// As with the other getters, the default is returned unchecked, so a caller may pass 0 to mean
// that the option was not given.
double ToolArguments::PositiveValue(const std::string& theName, double theDefault) const
{
  const auto aText = myValues.find(theName);
  if (aText == myValues.end()) {
    return theDefault;
  }
  double aValue = 0.;
  if (!ParsePositive(aText->second, aValue)) {
    throw UsageError("--" + theName + " takes a number above 0, not '" + aText->second + "'");
  }
  return aValue;
}

} // namespace tool
} // namespace tevra
