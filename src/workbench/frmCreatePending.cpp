#include "workbench/frmCreate.h"

// Handlers whose work is not built yet: the copies, the deletes, the maintenance buttons and the
// statistics reset. Their buttons are in place and bound; pressing one does nothing so far.

void frmCreate::cmdCopyQuestions_Action() {}
void frmCreate::cmdCopyAll_Action() {}
void frmCreate::cmdCopyChapters_Action() {}
void frmCreate::cmdCopyTerms_Action() {}
void frmCreate::cmdCopyChapter_Action() {}
void frmCreate::PushButton1_Action() {}
void frmCreate::EraseData() {}
