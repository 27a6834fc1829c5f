#ifndef ToolInputs_HeaderFile
#define ToolInputs_HeaderFile

#include <istream>
#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! thePath as messages show it: "a/./b/../c" as "a/c", "./x" as "x"; a path that climbs
//! out ("a/../../b") keeps its leading "..".
std::string NormalPath(const std::string& thePath);

//! The paths of a list: one a line (CR LF too), blank lines and lines that begin with #
//! passed over; with theIsNulSeparated each path ends with a NUL byte instead and only
//! empty ones are passed over (such a list names files exactly, # and all).
std::vector<std::string> ReadList(std::istream& theList, bool theIsNulSeparated);

//! Every VRML file below theFolder (by its name, recursively, in path order), leaving out
//! those below theLeftOut (the output of a batch that lies inside its input).
std::vector<std::string> FilesBelow(const std::string& theFolder, const std::string& theLeftOut = std::string());

//! Where thePath lies below theBase, as a relative path without "..", for an output
//! that keeps the layout; empty when it does not lie below theBase. Both are taken from
//! the current folder when relative and compared by their names, not by links.
std::string PlaceBelow(const std::string& thePath, const std::string& theBase);

//! Reads the list named theName (- for standard input) into theList; on failure prints
//! the reason and returns false.
bool ReadListFile(const std::string& theName, bool theIsNulSeparated, std::vector<std::string>& theList);

} // namespace tool
} // namespace tevra

#endif
