; SPDX-FileCopyrightText: The Tinqua authors
; SPDX-License-Identifier: MIT
; The Tinqua installer, made by scripts/package-windows.sh (makensis reads paths
; relative to this folder):
;   makensis -DVERSION=3.1.0.3 -DFILES=<files.nsh> -DOUTFILE=<installer.exe> tinqua.nsi
; FILES defines the macros InstallFiles and UninstallFiles, generated from the
; staged installation, so the uninstaller removes exactly what was installed.
;
; It installs for all users under Program Files: the program treats a copy in a
; folder its user may write to as portable (history.tqc beside tinqua.exe), and
; an installed copy as installed only where the user cannot write to it
; (history.tqc in %LOCALAPPDATA%\Kelvo\Tinqua). The user's history and settings
; (HKCU\SOFTWARE\Kelvo\Tinqua\3.0) are never touched by the uninstaller.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"

!define PRODUCT "Tinqua"
!define COMPANY "Kelvo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvo.Tinqua"
!define FILE_CLASS "Kelvo.Tinqua.History"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${COMPANY}\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${COMPANY} ${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${COMPANY}"
VIAddVersionKey "LegalCopyright" "${COMPANY}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!define MUI_ICON "tinqua.ico"
!define MUI_UNICON "tinqua.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tinqua.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!include "${FILES}"

Section "Install"
    SetShellVarContext all
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tinqua.exe" "" "$INSTDIR\tinqua.exe" 0

    ; History files open in Tinqua, for the user who installs.
    WriteRegStr HKCU "Software\Classes\.tqc" "" "${FILE_CLASS}"
    WriteRegStr HKCU "Software\Classes\${FILE_CLASS}" "" "Tinqua color history"
    WriteRegStr HKCU "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\tinqua.exe,0"
    WriteRegStr HKCU "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\tinqua.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tinqua.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: a history file the user saved here stays.
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.."
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"

    ReadRegStr $0 HKCU "Software\Classes\.tqc" ""
    StrCmp $0 "${FILE_CLASS}" 0 +2
        DeleteRegKey HKCU "Software\Classes\.tqc"
    DeleteRegKey HKCU "Software\Classes\${FILE_CLASS}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
