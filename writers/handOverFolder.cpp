/*
 * Hands the run's list folder to the FTP page for sending.
 */
#include "core/ftpPageFolder.h"
#include "writers/writerRun.h"

void handOverFolder(WriterRun &run) { handFolderToFtpPage(run.p.Widget->hMainWnd, FTP_FOLDER_TO_SEND, run.folder.c_str()); }
