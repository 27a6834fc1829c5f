/* What both modules share: the exception translation, and on Java the loading of the
   native library before the first call. */

%include "exceptions.swg"

#if defined(SWIGJAVA)
%pragma(java) jniclasscode=%{
  static {
    NativeLibrary.Load();
  }
%}
/* Proxies close like any other resource (try-with-resources). */
%typemap(javainterfaces) SWIGTYPE "AutoCloseable"
%typemap(javacode) SWIGTYPE %{
  @Override
  public void close() {
    delete();
  }
%}
#endif
