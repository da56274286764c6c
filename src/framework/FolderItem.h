#pragma once

#include <QPixmap>
#include <QString>
#include <QtGlobal>

namespace fw {

// A file or folder by path, present or not. A null item (no path) stands for a folder there is none of.
class FolderItem {
public:
    FolderItem() = default;
    explicit FolderItem(const QString& path);

    // The item of that name inside this folder, present or not; null when this item is null.
    FolderItem Child(const QString& name) const;
    FolderItem Parent() const;
    bool Exists() const;
    bool isNull() const { return m_path.isEmpty(); }
    // The file's size in bytes; 0 for a folder or a missing item.
    quint64 Length() const;
    QString Name() const;
    QString path() const { return m_path; }
    // The image in the file; a null pixmap when it is missing or not an image Qt can read.
    QPixmap OpenAsPicture() const;

private:
    QString m_path;
};

// "" is the application folder; a relative path lies below it, an absolute one stands for itself.
FolderItem GetFolderItem(const QString& path);
// The application's own resources folder; a null item when there is none.
FolderItem GetResourcesFolder();

}  // namespace fw
