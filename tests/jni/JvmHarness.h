#pragma once
// The process's one Java VM for the JVM tests: the stand-ins of the app's
// Java classes on its class path and the game's shared library loaded into
// it by System.load from a stand-in class, so the VM itself calls the
// library's JNI_OnLoad and binds its native methods by their exported
// names. Made on first use and kept to the end of the process (a process
// can make only one VM).
#include <jni.h>

#include <string>

namespace jvmtest {

// Null (and the reason in error()) when the VM could not be made or the
// library not loaded.
JavaVM* vm();
JNIEnv* env();
const std::string& error();

// A Java text for one call, released when it goes.
class JavaText {
 public:
  explicit JavaText(const char* utf8);
  ~JavaText();
  JavaText(const JavaText&) = delete;
  JavaText& operator=(const JavaText&) = delete;
  jstring get() const { return text_; }

 private:
  jstring text_;
};

// Static calls by class path, name and signature. A missing class or
// method, or a Java exception, fails the current test (and is cleared).
void callVoid(const char* cls, const char* name, const char* signature, ...);
jint callInt(const char* cls, const char* name, const char* signature, ...);

// What the stand-ins recorded since the last take, one call per line.
std::string takeCalls();

}  // namespace jvmtest
