/* C++ exceptions must not unwind into the Java VM or the Mono runtime: every wrapped call
   turns them into the managed exception of the same kind. */

%{
#include <Base_Exception.hxx>
#include <Standard_Failure.hxx>

#include <new>
#include <stdexcept>
%}

#if defined(SWIGJAVA)
%define TEVRA_RAISE(KIND, MESSAGE)
  SWIG_JavaThrowException(jenv, KIND, MESSAGE);
  return $null;
%enddef
#define TEVRA_OUT_OF_MEMORY SWIG_JavaOutOfMemoryError
#define TEVRA_OUT_OF_RANGE SWIG_JavaIndexOutOfBoundsException
#define TEVRA_FAILURE SWIG_JavaRuntimeException
#define TEVRA_UNKNOWN SWIG_JavaUnknownError
#elif defined(SWIGCSHARP)
%define TEVRA_RAISE(KIND, MESSAGE)
  SWIG_CSharpSetPendingException(KIND, MESSAGE);
  return $null;
%enddef
#define TEVRA_OUT_OF_MEMORY SWIG_CSharpOutOfMemoryException
#define TEVRA_OUT_OF_RANGE SWIG_CSharpIndexOutOfRangeException
#define TEVRA_FAILURE SWIG_CSharpApplicationException
#define TEVRA_UNKNOWN SWIG_CSharpSystemException
#endif

%exception {
  try {
    $action
  } catch (const std::bad_alloc& anError) {
    TEVRA_RAISE(TEVRA_OUT_OF_MEMORY, anError.what())
  } catch (const std::out_of_range& anError) {
    TEVRA_RAISE(TEVRA_OUT_OF_RANGE, anError.what())
  } catch (const std::exception& anError) {
    TEVRA_RAISE(TEVRA_FAILURE, anError.what())
  } catch (const Standard_Failure& anError) {
    TEVRA_RAISE(TEVRA_FAILURE, anError.GetMessageString())
  } catch (...) {
    // Raised in the runtime, not swallowed: letting it go on would abort the process.
    TEVRA_RAISE(TEVRA_UNKNOWN, "unknown C++ exception")
  }
}
