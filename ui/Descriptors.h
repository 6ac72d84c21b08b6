#pragma once
// File descriptors: a program that runs out of them must still be able to
// say so. Qt's event loops on new threads (the file dialogs start some) abort
// the program when they find none, and a window that cannot get one is
// never drawn.

namespace omq {

// Raises the soft limit on open files to the hard limit.
void raiseOpenFileLimit();

// Holds a few descriptors back, taken as early as possible so that they have
// low numbers (a lowered limit only allows numbers below it). Taken only
// where as many again stay free: a program that has run short keeps them
// released, so that its windows can still be drawn. Does nothing while held.
void reserveDescriptors();
// Gives them back, for the error display to use.
void releaseReservedDescriptors();

// Qt's painting runs parts of large fills on the global thread pool, whose
// threads come and go. Starts them all now and keeps them, so that drawing
// never needs a new thread, and so a descriptor.
void keepPaintingThreads();

// Throws omq::IoError "Too many open files" unless count descriptors can be
// opened now, besides the reserve.
void requireFreeDescriptors(int count);

// What a file dialog or the print dialog needs to start, with room to spare.
constexpr int kDialogDescriptors = 16;

} // namespace omq
