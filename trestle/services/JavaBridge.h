#pragma once
// Calls into the app's Java part: static methods looked up by class path,
// name and JNI signature. The installed back end is the device's JNI glue
// or, in tests, the testing kit's FakeJava; without one, every lookup
// fails (the null back end). Class paths may be written with "." or "/"
// between the package names; back ends treat both alike. Main thread only.
#include <initializer_list>
#include <optional>
#include <string>

namespace trestle {

// A looked-up static method. The names identify it; `classRef` and
// `methodId` are the back end's own handles (JNI's jclass and jmethodID).
struct JavaMethod {
  std::string cls;
  std::string name;
  std::string signature;
  void* classRef = nullptr;
  void* methodId = nullptr;
};

// An argument: an int or a text (made into a Java text for the call and
// released after it). A null C text stays a null Java text.
struct JavaArg {
  enum class Kind { Int, Text };
  JavaArg(int v) : kind(Kind::Int), intValue(v) {}  // NOLINT: implicit by design
  JavaArg(const char* s) : kind(Kind::Text), isNull(s == nullptr), text(s ? s : "") {}  // NOLINT
  JavaArg(const std::string& s) : kind(Kind::Text), text(s) {}  // NOLINT
  Kind kind;
  int intValue = 0;
  bool isNull = false;
  std::string text;
  bool operator==(const JavaArg& o) const {
    return kind == o.kind && intValue == o.intValue && isNull == o.isNull && text == o.text;
  }
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // The installed back end, or the null one.
  static JavaBridge& instance();
  // Not owned; null restores the null back end.
  static void install(JavaBridge* bridge);

  // Dots and slashes in a class path made alike ("a.b.C" -> "a/b/C").
  static std::string normaliseClassPath(const std::string& cls);

  virtual bool findStatic(const char* cls, const char* name, const char* signature, JavaMethod& out) = 0;
  virtual void callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args) = 0;
  // nullopt for a null Java text.
  virtual std::optional<std::string> callText(const JavaMethod& method, std::initializer_list<JavaArg> args) = 0;
  virtual bool callBool(const JavaMethod& method, std::initializer_list<JavaArg> args) = 0;
  virtual int callInt(const JavaMethod& method, std::initializer_list<JavaArg> args) = 0;
};

// No Java part at all: nothing can be found, calls do nothing.
class NullJavaBridge : public JavaBridge {
 public:
  bool findStatic(const char*, const char*, const char*, JavaMethod&) override { return false; }
  void callVoid(const JavaMethod&, std::initializer_list<JavaArg>) override {}
  std::optional<std::string> callText(const JavaMethod&, std::initializer_list<JavaArg>) override {
    return std::nullopt;
  }
  bool callBool(const JavaMethod&, std::initializer_list<JavaArg>) override { return false; }
  int callInt(const JavaMethod&, std::initializer_list<JavaArg>) override { return 0; }
};

}  // namespace trestle
