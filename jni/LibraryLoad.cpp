// The library-load hook: the VM goes to the Java bridge's JNI back end.
#include <jni.h>

#include "core/NativeEntry.h"
#include "trestle/jni/JniJavaBridge.h"

static_assert(kJniInterfaceVersion == JNI_VERSION_1_4, "the load hook answers JNI 1.4");

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  trestle::JniJavaBridge& bridge = trestle::JniJavaBridge::shared();
  bridge.setVm(vm);
  return onLibraryLoad(&bridge);
}
