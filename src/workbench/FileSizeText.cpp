/*
 * Turns a byte count into whole 1000-byte kilobytes for display: 2500 bytes gives countText(2) + "
 * KB".
 */
#include "workbench/FileSizeText.h"

#include "bank/BankOperations.h"

namespace workbench {

QString fileSizeText(quint64 bytes) {
    return bank::countText(qint64(bytes / 1000)) + QStringLiteral(" KB");
}

}  // namespace workbench
