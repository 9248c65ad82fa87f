// Loads as the link's module would, but has no maker in it.
extern "C" int VakoraSomethingElse() { return 0; }
