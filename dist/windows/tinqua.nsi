; SPDX-FileCopyrightText: The Tinqua authors
; SPDX-License-Identifier: MIT
; The Tinqua installer, made by scripts/package-windows.sh (makensis reads paths
; relative to this folder):
;   makensis -DVERSION=3.1.0.3 -DFILES=<files.nsh> -DOUTFILE=<installer.exe> tinqua.nsi
; FILES defines the macros InstallFiles and UninstallFiles, generated from the
; staged installation, so the uninstaller removes exactly what was installed.
;
; It installs for all users under Program Files. An installed copy keeps the
; user's history in %LOCALAPPDATA%\Kelvo\Tinqua (the program knows a portable
; copy by the portable.txt that only the zip carries); the user's history and
; settings (HKCU\SOFTWARE\Kelvo\Tinqua\3.0) are never removed by the uninstaller.
;
; The finish page has no "Run Tinqua" box: it would start the program with
; the installer's administrator rights, not the user's.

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
; Tinqua's licence and the third parties' (LICENCE_PAGE, made by the packaging
; script); nothing in them asks for consent, so the page only informs.
!define MUI_PAGE_HEADER_TEXT "Licenses"
!define MUI_PAGE_HEADER_SUBTEXT "The terms under which Tinqua and its libraries are shared."
!define MUI_LICENSEPAGE_TEXT_TOP "Tinqua and the libraries it comes with are free software."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "These notices are installed with the program as LICENSE.txt and THIRD-PARTY-NOTICES.txt."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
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
    ; The shortcut starts in the program folder (its working folder is the
    ; current output folder, which the file list left at a subfolder).
    SetOutPath "$INSTDIR"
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
    ; A history an earlier build kept in the program folder goes to the
    ; user's folder, beside (never over) a history already there.
    IfFileExists "$INSTDIR\history.tqc" 0 history_done
        SetShellVarContext current
        CreateDirectory "$LOCALAPPDATA\${COMPANY}\${PRODUCT}"
        IfFileExists "$LOCALAPPDATA\${COMPANY}\${PRODUCT}\history.tqc" 0 +3
            Rename "$INSTDIR\history.tqc" "$LOCALAPPDATA\${COMPANY}\${PRODUCT}\history from the program folder.tqc"
            Goto +2
            Rename "$INSTDIR\history.tqc" "$LOCALAPPDATA\${COMPANY}\${PRODUCT}\history.tqc"
        SetShellVarContext all
    history_done:
    ; Only when empty: any other file the user saved here stays.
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
