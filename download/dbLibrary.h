// The connector's library, started once in a process before its first connection. Its start
// (character sets, plugins, the TLS library) takes milliseconds that the first download's click
// would otherwise wait for; started on a thread of its own while the user looks at the window, it
// is ready by then. A connection made meanwhile waits for it: the connector starts only once.
#pragma once

// Starts the library on a thread of its own.
void dbLibraryStartMeanwhile();
// Waits until that start is over, if there was one. The program's end calls it before it returns
// from main: the libraries' own handlers at the end (the TLS library's among them) would tear
// down what the start is still making.
void dbLibraryStartOver();
