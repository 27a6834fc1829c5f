#ifndef ToolOptions_HeaderFile
#define ToolOptions_HeaderFile

#include <Base_LengthUnit.hxx>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! A command line that does not fit its command: the tool prints the message and the
//! command's usage, and exits with 2.
class UsageError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

//! One option a command takes: "--name" (and "-x" when Short is set), with a value when
//! TakesValue ("--name V", "--name=V", "-xV", "-x V"). Short flags combine ("-fj4", "-vq").
//! An option with an AliasOf is another name of that one.
struct OptionSpec
{
  const char* Name;
  char Short;
  bool TakesValue;
  const char* AliasOf = nullptr;
};

//! A length unit given on the command line: a unit word or a length ("2.54mm", "0.1in",
//! "0.001", a bare number being metres), as the millimetres it holds.
struct ToolLength
{
  Base_LengthUnit Unit = Base_LengthUnit_Metre; //!< the unit word, or that of the length's suffix
  double Millimetres = 1000.;
};

//! The arguments of a command: options by their long name, the rest in order.
class ToolArguments
{
public:
  //! Splits theArguments by theSpecs; "--" ends the options. Throws UsageError for an
  //! option the command does not know or one whose value is missing.
  ToolArguments(const std::vector<std::string>& theArguments, const std::vector<OptionSpec>& theSpecs);

  bool Has(const std::string& theName) const { return myFlags.count(theName) != 0 || myValues.count(theName) != 0; }
  //! The value of an option given once (the last one counts); theDefault when absent.
  std::string Value(const std::string& theName, const std::string& theDefault = std::string()) const;
  const std::vector<std::string>& Positional() const noexcept { return myPositional; }

  //! An integer option within [theMin, theMax]; throws UsageError otherwise.
  int IntValue(const std::string& theName, int theDefault, int theMin, int theMax) const;
  //! A unit word or a length ("2.54mm", "0.1in", "0.001" in metres); throws UsageError
  //! for anything else, zero and negative lengths included.
  ToolLength LengthValue(const std::string& theName, const ToolLength& theDefault) const;
  //! A positive finite number; throws UsageError otherwise.
  double PositiveValue(const std::string& theName, double theDefault) const;

private:
  std::set<std::string> myFlags;
  std::map<std::string, std::string> myValues;
  std::vector<std::string> myPositional;
};

} // namespace tool
} // namespace tevra

#endif
