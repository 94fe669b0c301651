/* resource.h: every number of the user interface, in one place.
 *
 * Included by the resource script (resources/lumevra.rc) and by the code:
 * menu command ids, dialog template ids, the control ids of the host dialogs
 * and of the eight page templates (they are the controlId of the option-table
 * rows that the pages show), and the string-table ids of the tooltips.
 * Plain #defines only, so that windres can read it too.
 */
#ifndef LUMEVRA_RESOURCE_H
#define LUMEVRA_RESOURCE_H

/* Menu commands of MAINWNDMENU */
#define IDM_ABOUT                        100
#define IDM_EXIT                         40001
#define IDM_CREATEWINDOW                 40002
#define IDM_CLASSDLG                     40003
#define IDM_WINDOWDLG                    40004
#define IDM_DISPLAYDLG                   40005
#define IDM_COPY                         40008
#define IDM_SELECTALL                    40009
#define IDM_SAVEPROGRAM                  40010
#define IDM_OPENSETTINGS                 40011
#define IDM_SAVESETTINGS                 40012
#define IDM_WINDOWPROPS                  40013
#define IDM_EXERCISE                     40014
#define IDM_SAVEEXERCISE                 40015
#define IDM_LINEORIGIN                   40016

/* Menu commands of EXPERIMENTAL (the generated program defines the same) */
#define IDM_WINCLOSE                     40006
#define IDM_WINTXT                       40007

/* Host dialogs of the three parameter dialogs */
#define IDD_WINDOWDLG                    101
#define IDD_CLASSDLG                     102
#define IDD_DISPLAYDLG                   103

/* "Свойства окна": the readout of the experimental windows and its controls */
#define IDD_WINDOWPROPS                  130
#define IDC_PROPS_WINDOWS                1300
#define IDC_PROPS_READOUT                1301
#define IDC_PROPS_FREQUENT               1302
#define IDC_PROPS_LOG                    1303
#define IDC_PROPS_COMPARE                1304
#define IDC_PROPS_COMPARE_LABEL          1305
#define IDC_PROPS_SHOW_LINE              1306
/* The labels of the list, the readout and the log (a mnemonic of each
 * lands on the control after it) */
#define IDC_PROPS_WINDOWS_LABEL          1350
#define IDC_PROPS_READOUT_LABEL          1351
#define IDC_PROPS_LOG_LABEL              1352

/* "Упражнение": the task of an opened exercise and its check */
#define IDD_EXERCISE                     131
#define IDC_EXERCISE_TITLE               1310
#define IDC_EXERCISE_TASK                1311
#define IDC_EXERCISE_CHECK               1312
#define IDC_EXERCISE_RESULT              1313

/* "Новое упражнение": an exercise made of the window the teacher built.
 * Each label comes right before the control it names. */
#define IDD_NEWEXERCISE                  132
#define IDC_NEWEX_TITLE_LABEL            1320
#define IDC_NEWEX_TITLE                  1321
#define IDC_NEWEX_TASK_LABEL             1322
#define IDC_NEWEX_TASK                   1323
#define IDC_NEWEX_TASK_LEFT              1324
#define IDC_NEWEX_ORIGIN                 1325
#define IDC_NEWEX_CONDITIONS_LABEL       1326
#define IDC_NEWEX_CONDITIONS             1327
#define IDC_NEWEX_MARGIN_LABEL           1328
#define IDC_NEWEX_MARGIN                 1329
#define IDC_NEWEX_DECISION_LABEL         1330
#define IDC_NEWEX_DECISION               1331
#define IDC_NEWEX_START_DEFAULTS         1332
#define IDC_NEWEX_START_FILE             1333
#define IDC_NEWEX_START_PATH             1334
#define IDC_NEWEX_START_BROWSE           1335
#define IDC_NEWEX_SAVE_ANSWER            1336
/* "Откуда строка": the origin of the viewer's line under the caret, and
 * the lines the last commit changed */
#define IDD_LINEORIGIN                   133
#define IDC_ORIGIN_LINE                  1340
#define IDC_ORIGIN_ROWS                  1341
#define IDC_ORIGIN_DETAILS               1342
#define IDC_ORIGIN_OPEN                  1343
#define IDC_ORIGIN_CHANGES               1344
/* Their labels (a mnemonic of each lands on the control after it) */
#define IDC_ORIGIN_LINE_LABEL            1370
#define IDC_ORIGIN_ROWS_LABEL            1371
#define IDC_ORIGIN_DETAILS_LABEL         1372
#define IDC_ORIGIN_CHANGES_LABEL         1373

/* Page templates shown inside the host dialogs' tab controls */
#define IDD_PAGE_WINDOWSTYLES            104
#define IDD_PAGE_EXSTYLES                106
#define IDD_PAGE_WINDOWOTHER             107
#define IDD_PAGE_BACKGROUND              108
#define IDD_PAGE_CURSORMENU              109
#define IDD_PAGE_STYLEICON               110
#define IDD_PAGE_SHOW                    111
#define IDD_PAGE_TEXT                    112

/* Tab controls of the host dialogs; their ids are the ParamDialogKind values */
#define IDC_TAB_WINDOWDLG                1158
#define IDC_TAB_CLASSDLG                 1159
#define IDC_TAB_DISPLAYDLG               1160

/* Labels, group boxes and other controls the code never addresses */
#define IDC_STATIC                       -1

/* Drop-down lists of page 109, rows of ClassChoiceOptions */
#define IDC_WNDPROC                      1053
#define IDC_CLASSMENU                    1054

/* Controls of page 107, rows of WindowChoiceOptions */
#define IDC_POS_X                        1152
#define IDC_POS_Y                        1153
#define IDC_POS_WIDTH                    1154
#define IDC_POS_HEIGHT                   1155
#define IDC_CAPTION                      1047
#define IDC_WINDOWMENU                   1194
#define IDC_PARENT                       1195
#define IDC_WINDOWCLASS                  1055

/* Window styles: check boxes of page 104, rows of WindowStyleOptions */
#define IDC_WS_BORDER                    1021
#define IDC_WS_CAPTION                   1022
#define IDC_WS_CHILD                     1023
#define IDC_WS_CLIPCHILDREN              1024
#define IDC_WS_CLIPSIBLINGS              1025
#define IDC_WS_DISABLED                  1026
#define IDC_WS_DLGFRAME                  1027
#define IDC_WS_GROUP                     1028
#define IDC_WS_HSCROLL                   1029
#define IDC_WS_ICONIC                    1030
#define IDC_WS_MAXIMIZE                  1031
#define IDC_WS_MAXIMIZEBOX               1032
#define IDC_WS_MINIMIZE                  1033
#define IDC_WS_MINIMIZEBOX               1034
#define IDC_WS_OVERLAPPED                1035
#define IDC_WS_OVERLAPPEDWINDOW          1036
#define IDC_WS_POPUP                     1037
#define IDC_WS_POPUPWINDOW               1038
#define IDC_WS_SIZEBOX                   1039
#define IDC_WS_SYSMENU                   1040
#define IDC_WS_TABSTOP                   1041
#define IDC_WS_THICKFRAME                1042
#define IDC_WS_TILED                     1043
#define IDC_WS_TILEDWINDOW               1044
#define IDC_WS_VISIBLE                   1045
#define IDC_WS_VSCROLL                   1046

/* Extended styles: check boxes of page 106, rows of ExStyleOptions */
#define IDC_WS_EX_ACCEPTFILES            1000
#define IDC_WS_EX_APPWINDOW              1001
#define IDC_WS_EX_CLIENTEDGE             1002
#define IDC_WS_EX_CONTEXTHELP            1003
#define IDC_WS_EX_CONTROLPARENT          1004
#define IDC_WS_EX_DLGMODALFRAME          1005
#define IDC_WS_EX_LEFT                   1006
#define IDC_WS_EX_LEFTSCROLLBAR          1007
#define IDC_WS_EX_LTRREADING             1008
#define IDC_WS_EX_MDICHILD               1009
#define IDC_WS_EX_NOPARENTNOTIFY         1010
#define IDC_WS_EX_OVERLAPPEDWINDOW       1011
#define IDC_WS_EX_PALETTEWINDOW          1012
#define IDC_WS_EX_RIGHT                  1013
#define IDC_WS_EX_RIGHTSCROLLBAR         1014
#define IDC_WS_EX_RTLREADING             1015
#define IDC_WS_EX_STATICEDGE             1016
#define IDC_WS_EX_TOOLWINDOW             1017
#define IDC_WS_EX_TOPMOST                1018
#define IDC_WS_EX_TRANSPARENT            1019
#define IDC_WS_EX_WINDOWEDGE             1020

/* Class styles: check boxes of page 110, rows of ClassStyleOptions */
#define IDC_CS_BYTEALIGNCLIENT           1056
#define IDC_CS_BYTEALIGNWINDOW           1057
#define IDC_CS_CLASSDC                   1058
#define IDC_CS_DBLCLKS                   1059
#define IDC_CS_GLOBALCLASS               1060
#define IDC_CS_HREDRAW                   1061
#define IDC_CS_NOCLOSE                   1062
#define IDC_CS_OWNDC                     1063
#define IDC_CS_PARENTDC                  1064
#define IDC_CS_SAVEBITS                  1065
#define IDC_CS_VREDRAW                   1066

/* Background: radio buttons of page 108, rows of BackgroundOptions */
#define IDC_BG_NULL                      1096
#define IDC_BLACK_BRUSH                  1097
#define IDC_DKGRAY_BRUSH                 1098
#define IDC_GRAY_BRUSH                   1099
#define IDC_HOLLOW_BRUSH                 1100
#define IDC_LTGRAY_BRUSH                 1101
#define IDC_NULL_BRUSH                   1102
#define IDC_WHITE_BRUSH                  1103
#define IDC_COLOR_ACTIVEBORDER           1104
#define IDC_COLOR_ACTIVECAPTION          1105
#define IDC_COLOR_APPWORKSPACE           1106
#define IDC_COLOR_BACKGROUND             1107
#define IDC_COLOR_BTNFACE                1108
#define IDC_COLOR_BTNSHADOW              1109
#define IDC_COLOR_BTNTEXT                1110
#define IDC_COLOR_CAPTIONTEXT            1111
#define IDC_COLOR_GRAYTEXT               1112
#define IDC_COLOR_HIGHLIGHT              1113
#define IDC_COLOR_HIGHLIGHTTEXT          1114
#define IDC_COLOR_INACTIVEBORDER         1115
#define IDC_COLOR_INACTIVECAPTION        1116
#define IDC_COLOR_MENU                   1117
#define IDC_COLOR_MENUTEXT               1118
#define IDC_COLOR_SCROLLBAR              1119
#define IDC_COLOR_WINDOW                 1120
#define IDC_COLOR_WINDOWFRAME            1121
#define IDC_COLOR_WINDOWTEXT             1122

/* Icons: radio buttons of page 110, rows of IconOptions */
#define IDC_ICON_NULL                    1125
#define IDC_IDI_APPLICATION              1126
#define IDC_IDI_ASTERISK                 1127
#define IDC_IDI_ERROR                    1128
#define IDC_IDI_EXCLAMATION              1129
#define IDC_IDI_HAND                     1130
#define IDC_IDI_INFORMATION              1131
#define IDC_IDI_QUESTION                 1132
#define IDC_IDI_WARNING                  1133
#define IDC_IDI_WINLOGO                  1134

/* Cursors: radio buttons of page 109, rows of CursorOptions */
#define IDC_CURSOR_NULL                  1135
#define IDC_IDC_APPSTARTING              1136
#define IDC_IDC_ARROW                    1137
#define IDC_IDC_CROSS                    1138
#define IDC_IDC_HELP                     1139
#define IDC_IDC_IBEAM                    1140
#define IDC_IDC_NO                       1141
#define IDC_IDC_SIZEALL                  1142
#define IDC_IDC_SIZENESW                 1143
#define IDC_IDC_SIZENS                   1144
#define IDC_IDC_SIZENWSE                 1145
#define IDC_IDC_SIZEWE                   1146
#define IDC_IDC_UPARROW                  1147
#define IDC_IDC_WAIT                     1148

/* Display text page 112, rows 1 to 8 of TextOptions */
#define IDC_TEXT_X                       1173
#define IDC_TEXT_Y                       1174
#define IDC_TEXT_OPAQUE                  1175
#define IDC_TEXT_TRANSPARENT             1176
#define IDC_EVENT_NONE                   1177
#define IDC_EVENT_PAINT                  1178
#define IDC_EVENT_LBUTTONDOWN            1179
#define IDC_EVENT_LBUTTONDBLCLK          1180
#define IDC_TEXT                         1181

/* Show commands: radio buttons of page 111, rows of ShowOptions */
#define IDC_SW_HIDE                      1182
#define IDC_SW_MAXIMIZE                  1183
#define IDC_SW_MINIMIZE                  1184
#define IDC_SW_RESTORE                   1185
#define IDC_SW_SHOW                      1186
#define IDC_SW_SHOWDEFAULT               1187
#define IDC_SW_SHOWMAXIMIZED             1188
#define IDC_SW_SHOWMINIMIZED             1189
#define IDC_SW_SHOWMINNOACTIVE           1190
#define IDC_SW_SHOWNA                    1191
#define IDC_SW_SHOWNOACTIVATE            1192
#define IDC_SW_SHOWNORMAL                1193

/* Tooltip strings: the tooltip of row r of a table is tooltipBase + r.
 * The string table holds ids IDS_TOOLTIP_FIRST to IDS_TOOLTIP_LAST. */
#define IDS_TOOLTIP_FIRST                111
#define IDS_TOOLTIP_LAST                 228
#define IDS_BASE_ICONS                   110
#define IDS_BASE_CLASSSTYLES             120
#define IDS_BASE_CURSORS                 130
#define IDS_BASE_BACKGROUNDS             143
#define IDS_BASE_WINDOWSTYLES            170
#define IDS_BASE_EXSTYLES                196
#define IDS_BASE_SHOW                    217

#endif
