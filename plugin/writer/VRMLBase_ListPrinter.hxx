#ifndef VRMLBase_ListPrinter_HeaderFile
#define VRMLBase_ListPrinter_HeaderFile

#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_TextBuffer.hxx>

#include <Base_Threads.hxx>

#include <cstddef>
#include <vector>

namespace tevra {
namespace internal {

//! How the items of a value list stand in the text.
enum class VRMLBase_ListKind
{
  Tuples, //!< vectors or colours: reference one a line, "," after all but the last, an empty line after the last
  Values, //!< integers: reference all on one line, each followed by a blank
  Groups  //!< triangles: reference one a line, each followed by " -1 "
};

//! Writes "<field> [", the items of a list and "]". theAppendItem(text, i) appends the
//! values of item i separated by single blanks. In the compact layout the items follow
//! each other on lines of up to the formatter's line width (a short list stays on the
//! field's line). Items are laid out in chunks of a fixed size, each starting a line, on
//! as many cores as the caller's arena gives, and written in order: the text is the same
//! whatever the number of threads.
class VRMLBase_ListPrinter
{
public:
  //! Items in one chunk; a chunk is the unit of parallel work and of progress.
  static constexpr std::size_t THE_CHUNK = 4096;

  template <typename AppendItem>
  static void Paste(VRMLBase_Formatter& theFormatter, const char* theField, std::size_t theCount, VRMLBase_ListKind theKind,
                    const AppendItem& theAppendItem)
  {
    if (theFormatter.IsCounting()) {
      theFormatter.Advance(theCount);
      return;
    }
    const bool isCompact = theFormatter.IsCompact();
    if (isCompact && theCount <= THE_SHORT_LIST && PasteOnOneLine(theFormatter, theField, theCount, theKind, theAppendItem)) {
      theFormatter.Advance(theCount);
      return;
    }
    theFormatter.FormatString(theField, "[", nullptr, 1);
    const std::string_view anIndent = theFormatter.IndentText();
    const std::size_t aNbChunks = (theCount + THE_CHUNK - 1) / THE_CHUNK;
    const auto aChunk = [&](VRMLBase_TextBuffer& theText, std::size_t theIndex) {
      const std::size_t aFirst = theIndex * THE_CHUNK;
      const std::size_t aLast = std::min(theCount, aFirst + THE_CHUNK);
      if (isCompact) {
        AppendCompact(theText, anIndent, aFirst, aLast, theCount, theKind, theAppendItem);
      } else {
        AppendReference(theText, anIndent, aFirst, aLast, theCount, theKind, theAppendItem);
      }
    };
    if (theCount == 0 && !isCompact && theKind == VRMLBase_ListKind::Values) {
      theFormatter.WriteLine(std::string_view()); // the one line that holds no value
    }
    const std::size_t aThreads = aNbChunks > 1 ? Base_MaxThreads() : 1;
    if (aThreads <= 1) {
      VRMLBase_TextBuffer aText;
      for (std::size_t i = 0; i < aNbChunks; ++i) {
        aText.Clear();
        aChunk(aText, i);
        theFormatter.WriteRaw(aText.View());
        theFormatter.Advance(std::min(THE_CHUNK, theCount - i * THE_CHUNK));
      }
    } else {
      // A window of a few chunks per thread at a time: the text in memory stays bounded.
      std::vector<VRMLBase_TextBuffer> aTexts(std::min(aNbChunks, aThreads * 4));
      for (std::size_t aStart = 0; aStart < aNbChunks; aStart += aTexts.size()) {
        const std::size_t aSize = std::min(aTexts.size(), aNbChunks - aStart);
        Base_ForRanges(aSize, 1, [&](std::size_t theFirst, std::size_t theLast) {
          for (std::size_t i = theFirst; i < theLast; ++i) {
            aTexts[i].Clear();
            aChunk(aTexts[i], aStart + i);
          }
        });
        for (std::size_t i = 0; i < aSize; ++i) {
          theFormatter.WriteRaw(aTexts[i].View());
        }
        theFormatter.Advance(std::min(theCount, (aStart + aSize) * THE_CHUNK) - aStart * THE_CHUNK);
      }
    }
    theFormatter.FormatString("]", nullptr, nullptr, -1);
  }

private:
  //! Lists of up to this many items are tried on the field's own line.
  static constexpr std::size_t THE_SHORT_LIST = 16;

  template <typename AppendItem>
  static void AppendItemOf(VRMLBase_TextBuffer& theText, std::size_t theIndex, std::size_t theCount, VRMLBase_ListKind theKind,
                           const AppendItem& theAppendItem)
  {
    theAppendItem(theText, theIndex);
    if (theKind == VRMLBase_ListKind::Groups) {
      theText.Append(" -1");
    } else if (theKind == VRMLBase_ListKind::Tuples && theIndex + 1 < theCount) {
      theText.Append(',');
    }
  }

  template <typename AppendItem>
  static bool PasteOnOneLine(VRMLBase_Formatter& theFormatter, const char* theField, std::size_t theCount, VRMLBase_ListKind theKind,
                             const AppendItem& theAppendItem)
  {
    VRMLBase_TextBuffer aText;
    aText.Append(theField);
    aText.Append(" [");
    for (std::size_t i = 0; i < theCount; ++i) {
      aText.Append(' ');
      AppendItemOf(aText, i, theCount, theKind, theAppendItem);
    }
    aText.Append(" ]");
    if (theFormatter.IndentText().size() + aText.Size() > VRMLBase_Formatter::THE_LINE_WIDTH) {
      return false;
    }
    theFormatter.WriteLine(aText.View());
    return true;
  }

  template <typename AppendItem>
  static void AppendCompact(VRMLBase_TextBuffer& theText, std::string_view theIndent, std::size_t theFirst, std::size_t theLast,
                            std::size_t theCount, VRMLBase_ListKind theKind, const AppendItem& theAppendItem)
  {
    std::size_t aLineStart = theText.Size();
    theText.Append(theIndent);
    bool isLineEmpty = true;
    for (std::size_t i = theFirst; i < theLast; ++i) {
      const std::size_t aBefore = theText.Size();
      if (!isLineEmpty) {
        theText.Append(' ');
      }
      AppendItemOf(theText, i, theCount, theKind, theAppendItem);
      if (!isLineEmpty && theText.Size() - aLineStart > VRMLBase_Formatter::THE_LINE_WIDTH) {
        // The item goes to a line of its own: the blank before it becomes the line break.
        theText.Break(aBefore, theIndent);
        aLineStart = aBefore + 1;
      }
      isLineEmpty = false;
    }
    theText.Append('\n');
  }

  template <typename AppendItem>
  static void AppendReference(VRMLBase_TextBuffer& theText, std::string_view theIndent, std::size_t theFirst, std::size_t theLast,
                              std::size_t theCount, VRMLBase_ListKind theKind, const AppendItem& theAppendItem)
  {
    for (std::size_t i = theFirst; i < theLast; ++i) {
      switch (theKind) {
        case VRMLBase_ListKind::Tuples:
          theText.Append(theIndent);
          theAppendItem(theText, i);
          theText.Append(i + 1 < theCount ? ",\n" : "\n\n");
          break;
        case VRMLBase_ListKind::Values:
          if (i == 0) {
            theText.Append(theIndent);
          }
          theAppendItem(theText, i);
          theText.Append(i + 1 < theCount ? " " : " \n");
          break;
        case VRMLBase_ListKind::Groups:
          theText.Append(theIndent);
          theAppendItem(theText, i);
          theText.Append(" -1 \n");
          break;
      }
    }
  }
};

} // namespace internal
} // namespace tevra

#endif
