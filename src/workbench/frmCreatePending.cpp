#include "workbench/frmCreate.h"

// Handlers whose work is not built yet: the copies, the deletes, the maintenance buttons and the
// statistics reset. Their buttons are in place and bound; pressing one does nothing so far.

void frmCreate::cmdCopyQuestions_Action() {}
void frmCreate::cmdCopyAll_Action() {}
void frmCreate::cmdCopyChapters_Action() {}
void frmCreate::cmdCopyTerms_Action() {}
void frmCreate::PushButton4_Action() {}
void frmCreate::cmdEncrypt_Action() {}
void frmCreate::PushButton6_Action() {}
void frmCreate::cmdEncrypt2_Action() {}
void frmCreate::cmdDeleteChapters_Action() {}
void frmCreate::cmdDelete_Action() {}
void frmCreate::cmdDeleteTerms2_Action() {}
void frmCreate::cmdDeleteTerms1_Action() {}
void frmCreate::cmdCopyChapter_Action() {}
void frmCreate::PushButton1_Action() {}
void frmCreate::cmdDeleteBoth_Action() {}
void frmCreate::cmdVacuum_Action() {}
void frmCreate::GetPrimary() {}
void frmCreate::EraseData() {}
