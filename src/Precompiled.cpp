// The source that src/Precompiled.h is compiled with.
