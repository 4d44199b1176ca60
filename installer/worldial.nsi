; Worldial's installer: a per-user installation (no administrator rights) of the programs in dist/,
; with a Start-menu shortcut, an optional desktop shortcut, the .wds file type and an uninstaller
; listed among the installed programs.
;
; The build runs makensis with these definitions:
;   VERSION     the product version, for example 3.1.0
;   FILES_NSH   a generated script of File lines (FILES_NSH) and Delete lines (UNFILES_NSH) that
;   UNFILES_NSH name exactly the files of dist/, so the uninstaller removes what was installed
;   ICON        the program's icon
;   SIDEBAR     the picture of the welcome and finish pages (164 x 314, scripts/make-icons.py)
;   WEB_SITE    the maker's web site, its message boards and the update page, as the program
;   HELP_LINK   itself names them (src/common/maker_addresses.h)
;   UPDATE_INFO
;   OUTFILE     the installer to write
;
; Switches besides NSIS's own /S and /D=folder:
;   Setup:     /DESKTOPSHORTCUT  also puts a shortcut on the desktop (useful with /S)
;   Uninstall: /REMOVESETTINGS   removes the settings without asking; otherwise the uninstaller
;                                asks, and a silent uninstall (/S) keeps them

Unicode true
; 64-bit like the programs it installs (and Wine here runs 64-bit programs only).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

!define PRODUCT "Worldial"
!define PUBLISHER "Norvane Software"
; As the program describes itself (its version resource).
!define DESCRIPTION "${PRODUCT} world clock"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SETTINGS_KEY "Software\${PRODUCT}"
!define CLASSES "Software\Classes"
!define PROG_ID "Worldial.Settings"
!define MAIN_WINDOW_CLASS "WorldialMainWindow"
!define SHCNE_ASSOCCHANGED 0x08000000

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDEBAR}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDEBAR}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION} for you alone: it needs no administrator rights.$\r$\n$\r$\nIf ${PRODUCT} is running, close it first.$\r$\n$\r$\nClick Next to continue."
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\Kicklet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} now"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Worldial.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the help page"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

; Each page shows the plain caption: the Modern UI gives its pages a subcaption of one space, which
; would end the caption with it. An installation's pages move on to the finish page by themselves,
; so the caption shown when the files are done never stays.
!macro Page kind
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW PlainCaption
  !insertmacro MUI_PAGE_${kind}
!macroend
!macro UninstallerPage kind
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW un.PlainCaption
  !insertmacro MUI_UNPAGE_${kind}
!macroend
!insertmacro Page WELCOME
!insertmacro Page COMPONENTS
!insertmacro Page DIRECTORY
!insertmacro Page INSTFILES
!insertmacro Page FINISH
!insertmacro UninstallerPage CONFIRM
!insertmacro UninstallerPage INSTFILES
!define MUI_FINISHPAGE_TEXT "${PRODUCT} has been removed from your computer.$\r$\n$\r$\nClick Finish to close this wizard."
!insertmacro UninstallerPage FINISH
!insertmacro MUI_LANGUAGE "English"

Function PlainCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd
Function un.PlainCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

Var RemoveSettings

; A running Worldial holds its program file open and would save its settings again after the
; uninstaller removed them: ask the user to close it first (a silent run gives up).
!macro WaitUntilWorldialClosed un
Function ${un}WaitUntilWorldialClosed
  ${Do}
    FindWindow $0 "${MAIN_WINDOW_CLASS}"
    ${If} $0 == 0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running. Please close it, then choose Retry." /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
FunctionEnd
!macroend
!insertmacro WaitUntilWorldialClosed ""
!insertmacro WaitUntilWorldialClosed "un."

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILES_NSH}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Kicklet.exe" "" "$INSTDIR\Worldial.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"

  ; The .wds file type, for this user only: opening a settings file asks whether to import it.
  WriteRegStr HKCU "${CLASSES}\.wds" "" "${PROG_ID}"
  WriteRegStr HKCU "${CLASSES}\.wds\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "Worldial Settings"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$\"$INSTDIR\Worldial.exe$\",0"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" "$\"$INSTDIR\Worldial.exe$\" $\"%1$\""

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_SITE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HELP_LINK}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLUpdateInfo" "${UPDATE_INFO}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\Worldial.exe$\",0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

Section /o "Desktop shortcut" SecDesktop
  CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\Kicklet.exe" "" "$INSTDIR\Worldial.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"
SectionEnd

Function .onInit
  Call WaitUntilWorldialClosed
  ClearErrors
  ${GetParameters} $0
  ${GetOptions} $0 "/DESKTOPSHORTCUT" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

Function un.onInit
  Call un.WaitUntilWorldialClosed
  StrCpy $RemoveSettings 0
  ClearErrors
  ${GetParameters} $0
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !include "${UNFILES_NSH}"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only an empty folder goes: files the user put there stay.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"

  ; The file type; .wds stays with another program that has taken it over since.
  DeleteRegKey HKCU "${CLASSES}\${PROG_ID}"
  DeleteRegValue HKCU "${CLASSES}\.wds\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.wds\OpenWithProgids"
  ReadRegStr $0 HKCU "${CLASSES}\.wds" ""
  ${If} $0 == "${PROG_ID}"
    DeleteRegValue HKCU "${CLASSES}\.wds" ""
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${CLASSES}\.wds"

  ; Starting with Windows, as Options sets it up: "<folder>\worldial.exe" /registrystart. Only when
  ; it starts this installation's program; another copy (a portable one) keeps its start.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${PRODUCT}"
  StrCpy $1 "$\"$INSTDIR\Worldial.exe$\""
  StrLen $2 $1
  StrCpy $3 $0 $2
  StrCpy $4 $0 1 $2
  ; StrCmp, and with it ==, ignores case, as Windows does in paths.
  ${If} $3 == $1
    ${If} $4 == ""
    ${OrIf} $4 == " "
      DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
    ${EndIf}
  ${EndIf}

  ${If} $RemoveSettings == 0
    MessageBox MB_YESNO|MB_ICONQUESTION "Keep your ${PRODUCT} settings (time panes and options) for a later installation?" /SD IDYES IDYES +2
    StrCpy $RemoveSettings 1
  ${EndIf}
  ${If} $RemoveSettings == 1
    DeleteRegKey HKCU "${SETTINGS_KEY}\Settings"
    DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
  ${EndIf}

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd
