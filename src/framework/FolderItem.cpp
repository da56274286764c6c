/*
 * Holds a path cleaned by QDir::cleanPath, and an empty path means a null item. Each query goes
 * through QFileInfo. A null item yields null children and parents, does not exist and has length
 * 0. GetFolderItem resolves its names against the folder that the services report.
 */
#include "framework/FolderItem.h"

#include "framework/Services.h"

#include <QDir>
#include <QFileInfo>

namespace fw {

FolderItem::FolderItem(const QString& path) : m_path(path.isEmpty() ? QString() : QDir::cleanPath(path)) {}

FolderItem FolderItem::Child(const QString& name) const {
    if (isNull()) {
        return {};
    }
    return FolderItem(QDir(m_path).filePath(name));
}

FolderItem FolderItem::Parent() const {
    if (isNull()) {
        return {};
    }
    // absolutePath is the folder that holds the item, e.g. /a/b/c gives /a/b; a relative item is
    // resolved against the current directory first.
    return FolderItem(QFileInfo(m_path).absolutePath());
}

bool FolderItem::Exists() const {
    return !isNull() && QFileInfo::exists(m_path);
}

quint64 FolderItem::Length() const {
    const QFileInfo info(m_path);
    if (isNull() || !info.isFile()) {
        return 0;
    }
    return quint64(info.size());
}

QString FolderItem::Name() const {
    return QFileInfo(m_path).fileName();
}

QPixmap FolderItem::OpenAsPicture() const {
    if (!QFileInfo(m_path).isFile()) {
        return {};
    }
    return QPixmap(m_path);
}

FolderItem GetFolderItem(const QString& path) {
    const FolderItem applicationFolder(services().applicationFolder());
    if (path.isEmpty()) {
        return applicationFolder;
    }
    if (QDir::isAbsolutePath(path)) {
        return FolderItem(path);
    }
    return applicationFolder.Child(path);
}

FolderItem GetResourcesFolder() {
    return FolderItem(services().resourcesFolder());
}

}  // namespace fw
