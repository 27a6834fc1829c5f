/*
 * Turns a warning kind into its user-visible text by using the enumerator's value as an index into
 * a constant table. Position alone ties a name to its kind, so a kind inserted or moved in the
 * enumeration needs its string at the same place.
 */
#include <scene/VRMLBase_WarningKind.hxx>

namespace tevra {
namespace internal {

namespace {

// In the order of the enumeration.
const char* const THE_NAMES[] = {
  "unknown node type",
  "unknown field",
  "wrong count of numbers",
  "unreadable value",
  "real number in an integer list",
  "unresolved USE",
  "missing texture",
  "path outside the file's folder",
  "unused PROTO",
  "missing inline",
  "refused inline",
  "unreadable inline",
  "bad geometry size",
  "missing font",
  "unreadable glyph",
  "part file without a header",
  "ROUTE not converted",
  "light not converted",
  "background not converted",
  "viewpoint not converted",
  "sensor not converted",
  "interpolator not converted",
  "sound not converted",
  "script not converted",
  "texture not converted",
  "texture transform not converted",
  "dropped index",
  "field not converted",
};

// Checks the count only: two swapped names still compile and mislabel both kinds.
static_assert(sizeof(THE_NAMES) / sizeof(THE_NAMES[0]) == VRMLBase_NB_WARNING_KINDS, "a name for every kind");

} // namespace

const char* VRMLBase_WarningKindName(VRMLBase_WarningKind theKind) noexcept
{
  const std::size_t anIndex = static_cast<std::size_t>(theKind);
  // RealAsInteger is 4 and gives the fifth name; NbKinds or a larger cast value gives an empty
  // string, never null.
  return anIndex < VRMLBase_NB_WARNING_KINDS ? THE_NAMES[anIndex] : "";
}

} // namespace internal
} // namespace tevra
