// The platform renderer's native-init (static native void nativeInit(int,
// int) of org.trestle.platform.Renderer), called on the renderer's thread
// (the thread of the frame loop) once the drawing surface exists and again
// after each loss of the drawing context.
#include <jni.h>

#include "core/NativeEntry.h"

extern "C" JNIEXPORT void JNICALL Java_org_trestle_platform_Renderer_nativeInit(JNIEnv* /*env*/,
                                                                                jclass /*cls*/, jint width,
                                                                                jint height) {
  nativeInit(width, height);
}
