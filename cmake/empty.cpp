// A layer without sources yet still has to be a library.
