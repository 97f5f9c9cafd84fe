// For the sanitizer build. The graphics driver keeps memory for the life of the process; once it is unloaded, the leak
// checker can no longer see who holds that memory and reports it. So nothing is ever unloaded.
extern "C" int dlclose(void*) { return 0; }
