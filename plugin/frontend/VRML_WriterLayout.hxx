#ifndef VRML_WriterLayout_HeaderFile
#define VRML_WriterLayout_HeaderFile

namespace tevra {

//! How VRML_Writer lays out the text it writes.
enum VRML_WriterLayout : int
{
  //! One value per line, numbers with 12 (8 for single precision) significant digits,
  //! a DEF name on every node.
  VRML_WriterLayout_Reference = 0,
  //! Numbers in the shortest text that reads back to the value held, several values per
  //! line up to a line width, no trailing blanks or empty lines, DEF only on nodes that
  //! are written more than once or carry a name of their own.
  VRML_WriterLayout_Compact = 1
};

} // namespace tevra

#endif
