#include "workbench/frmCreate.h"

// Handlers whose work is not built yet: the deletes and the maintenance buttons. Their buttons are
// in place and bound; pressing one does nothing so far.

void frmCreate::PushButton4_Action() {}
void frmCreate::cmdEncrypt_Action() {}
void frmCreate::PushButton6_Action() {}
void frmCreate::cmdEncrypt2_Action() {}
void frmCreate::cmdDeleteChapters_Action() {}
void frmCreate::cmdDelete_Action() {}
void frmCreate::cmdDeleteTerms2_Action() {}
void frmCreate::cmdDeleteTerms1_Action() {}
void frmCreate::cmdDeleteBoth_Action() {}
void frmCreate::cmdVacuum_Action() {}
void frmCreate::GetPrimary() {}
