<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>خدماتي السحابية</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>الوارد</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>التخزين الشبكي</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>المزامنة والنسخ الاحتياطي</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>الصور</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>الفيديوهات</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>لا توجد عمليات نقل بعد</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>الأجهزة القريبة</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>استلم ملفات من جهاز قريب</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>عمليات النقل الأخيرة</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>إرسال ملفات</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>اختر ملفات أو مجلدًا</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>شارك الملفات بأمان بين أجهزتك.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>رفع إلى السحابة</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>وصول سريع</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>تعذّر فتح المجلد.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>مجلد الملفات المستلمة</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>جارٍ النقل</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>متوقف مؤقتًا — جارٍ إعادة الاتصال</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>بانتظار الموافقة</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>افتح هذا الرابط في متصفح على الشبكة نفسها. يعمل الرابط ما دامت هذه النافذة مفتوحة.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>اختر أولًا الملفات التي تريد مشاركتها.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>هذا الرابط غير مشفّر. لا تستخدمه إلا على الشبكات التي تثق بها.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>إضافة رسالة</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>اكتب رسالة</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>قراءة الرسالة</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>لم تعد الرسالة متاحة.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>شرح</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>أوضاع الإرسال</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>المشاركة عبر رابط</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>يمكن لمن لا يستخدمون Tandelo تنزيل العناصر المحددة من متصفح على الشبكة نفسها.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>عدة مستلمين</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>يرسل العناصر المحددة نفسها إلى عدة أجهزة، واحدًا تلو الآخر. يبقى التحديد كما هو.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>مستلم واحد</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>يرسل إلى جهاز واحد. يُمسح التحديد بعد اكتمال النقل.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>لا يوجد في الحافظة نص لإرساله.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>الملفات: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>إزالة الكل</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>الحجم: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>العناصر المحددة</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>العناصر المحددة كبيرة جدًا.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>حزمة تطبيق</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>اختيار ملفات</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>وضع الإرسال</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>ماذا تريد أن ترسل؟</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>تعذّرت إضافة المحتوى المشارَك.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>لا توجد ملفات مستلمة من هذا النوع</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>في انتظار الملفات</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>إقران</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>لا يظهر الجهاز؟ أبقِ Tandelo مفتوحًا على شاشته، واسمح بالوصول إلى الشبكة المحلية، ثم حدّث القائمة.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>اكتشاف الأجهزة غير مفعّل في هذا الإصدار بعد.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>افتح Tandelo على جهاز آخر متصل بشبكة Wi-Fi نفسها.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>جارٍ البحث عن أجهزة قريبة…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>مرئي للأجهزة القريبة باسم {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>تعذّر بدء اكتشاف الأجهزة</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>تأكد من السماح لـ Tandelo باستخدام الشبكة المحلية، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>لم يُعثر على أي أجهزة</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>لا توجد أجهزة مفضلة بعد.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>البصمة</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>الهوية الآمنة غير متاحة</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>لا يمكن الإعلان عن هذا الجهاز لأن مفتاحه الآمن تعذّر إنشاؤه أو قراءته.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>غير متصل بشبكة محلية</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>اتصل بشبكة Wi-Fi أو الشبكة السلكية نفسها التي يتصل بها الجهاز الآخر. تعمل نقطة الاتصال أيضًا.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>غير مقترن</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>جهاز غير معروف</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>عدم تطابق الهوية</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>يمكن الوصول إليه</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>يتعذّر الوصول إليه</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>هذا الجهاز</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>مقترن</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>قارن البصمتين على الجهازين. لا تُجرِ الإقران إلا إذا كانتا متطابقتين تمامًا.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>متطابقتان — إقران</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>تم الإقران مع {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>في انتظار أن يثبت هذا الجهاز هويته…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>يمكن للجهاز الآخر مسح رمز QR هذا للتحقق من هذا الجهاز.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>الإقران مع {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>إزالة الإقران</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>مثال: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>وسم</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>العنوان غير صالح.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>لم يستجب أي جهاز Tandelo على هذا العنوان.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>هذا الجهاز: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>إدخال العنوان</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>قد تحظر شبكة Wi-Fi لديك الاتصال بين الأجهزة (عزل نقطة الوصول أو عزل العملاء). أوقف هذه الميزة من إعدادات جهاز التوجيه؛ وغالبًا ما تكون مفعّلة في شبكات الضيوف. وقد تحظر شبكة VPN أو جدار حماية Tandelo أيضًا (المنفذ {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>لا تستطيع الأجهزة العثور على بعضها ولا الاتصال ببعضها</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>صِل جميع الأجهزة بشبكة Wi-Fi نفسها، وأبقِ Tandelo مفتوحًا عليها، واسمح بالوصول إلى الشبكة المحلية. يمكنك أيضًا إدخال عنوان الجهاز الآخر. إذا نجح ذلك، فأضفه إلى المفضلة.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>لا يستطيع هذا الجهاز العثور على أجهزة أخرى</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>استكشاف الأخطاء وإصلاحها</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>ستُمسح القائمة. تبقى الملفات المستلمة على هذا الجهاز.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>أي حالة</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>الواردة</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>الصادرة</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>تغيير المجلد</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>الاسم الذي يظهر للأجهزة القريبة</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>أدخل اسم جهاز صالحًا.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>عمليات النقل مشفّرة دائمًا</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>لا يمكن استخدام هذا المجلد. اختر مجلدًا داخل «التنزيلات» أو «المستندات».</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>الإعداد الافتراضي للنظام</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>الدعم عبر البريد الإلكتروني</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>لا يستخدم Tandelo أي خوادم. لا تمر ملفاتك أبدًا عبر البنية التحتية لـ Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>القبول التلقائي من الأجهزة الموثوقة</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>تُحفظ الملفات الواردة من الأجهزة التي أقرنتها دون سؤالك.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>إيقاف الاستلام مؤقتًا</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>تُرفض كل عمليات النقل الواردة.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>الرسوم المتحركة</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>حسب النظام</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>استخدام مجلد التطبيق</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>استخدام «التنزيلات»</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>الإصدار {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>عرض التراخيص</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>إضافة خادم</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>أضف خادمًا آخر أولًا.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>أضف خادم SMB 2/3 أو SFTP أو HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>إضافة خادم</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>لم يُقبل اسم المستخدم أو كلمة المرور.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>شهادة الخادم غير موثوقة.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>تغيّرت شهادة الخادم. عدّل إعدادات الخادم وتحقّق من الشهادة قبل الوثوق بها مجددًا.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>لا يستطيع هذا الجهاز التحقق من الخادم. قارن البصمة بالبصمة الظاهرة على خادمك. لن تُقبل إلا هذه الشهادة.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>هل تثق بهذه الشهادة؟</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>مجلد سحابي</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>اربط حسابًا سحابيًا أولًا.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>اسم الاتصال</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>نسخ إلى الخادم</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>ليس لديك إذن للوصول إلى هذا المجلد أو الملف.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>البحث عن خوادم</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>تعديل الخادم</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>المجلد فارغ</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>تعذّر إكمال العملية.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>بصمة SHA256 الموثَّقة لمفتاح المضيف</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>قارنها بمصدر موثوق قبل الحفظ</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>من السحابة</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>اسم المضيف أو عنوان IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>هوية الخادم (بصمة SSH) غير مطابقة. تحقّق منها قبل الاتصال.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>يلزم التحقق من شهادة HTTPS.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>لم يصل الملف كاملًا. حاول مرة أخرى.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>تحقّق من الاسم أو الخادم أو المنفذ أو المجلد المشترك أو البصمة.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>اختيار مفتاح SSH الخاص</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>تعذّرت قراءة مفتاح SSH. تحقّق من الملف ومن عبارة المرور الخاصة به.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>عبارة مرور المفتاح (إن وُجدت)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>مفتاح SSH جاهز</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>كلمة مرور جديدة (اتركها فارغة للإبقاء على الحالية)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>لا يوجد خادم SMB معلَن على هذه الشبكة.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>لا توجد خوادم متصلة</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>أدخل كلمة المرور. يجب إدخالها مجددًا عند تغيير الخادم أو المستخدم.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>هل تريد إزالة هذا الاتصال المحفوظ؟</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>المسار الجذر (اختياري)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>الخوادم المحفوظة</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>البحث في هذا الخادم</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>لم يشمل البحث بعض المجلدات، لذا قد تنقص بعض النتائج.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>خوادم SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>تلزم بصمة مفتاح مضيف SSH.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>مجلد SMB المشترك</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>يتطلب SMB 2 التوقيع، لكن محتوى الملفات غير مشفّر. يُفضَّل استخدام SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>يلزم تشفير SMB 3 وتوقيعه.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>التخزين الشبكي</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>وثوق</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>تعذّر الوصول إلى الخادم. تحقّق من العنوان ومن أن الخادم قيد التشغيل.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>الحسابات السحابية</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>اربط حسابًا سحابيًا آخر أولًا.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>نسخ إلى السحابة</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>تنزيل / تصدير</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>إجراءات الملف</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>النقل المحلي غير متاح.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>هذا الاسم مستخدم بالفعل.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>تعذّر الوصول إلى السحابة. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>لا توجد ملفات في هذا المجلد.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>لم يُعثر على OneDrive لهذا الحساب. سجّل الدخول مرة واحدة إلى onedrive.live.com بهذا الحساب، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>الاتصال بخدمة {provider} غير متاح بعد في هذا الإصدار.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>غير متاح بعد</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>إزالة الحساب</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>اربط مساحة التخزين السحابي الخاصة بك مباشرةً من جهازك، دون أي خادم لـ Tandelo.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>إرسال إلى جهاز</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>انتهت صلاحية الجلسة. اختر بطاقة الخدمة للاتصال مرة أخرى.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>مساحة التخزين ممتلئة.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>النقل السحابي</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} مستخدمة</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>تلقائيًا أثناء فتح التطبيق</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>لا تعمل المزامنة التلقائية إلا أثناء فتح Tandelo. ولا تزال الأجهزة المستلمة تتطلب الموافقة.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>قيد التشغيل بالفعل.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>أُلغيت</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>مشاركة الحافظة</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>معرّف المجلد السحابي (فارغ = الجذر)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>اكتملت</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>منسوخة</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>تعديل ملف تعريف المزامنة</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>لا توجد ملفات تعريف للمزامنة</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>اختر مجلدًا محليًا أو NAS أو حسابًا سحابيًا أو مكتبة صور الهاتف.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>فشلت</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>الملفات غير المنسوخة</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>تعذّرت قراءة ملف أو الكتابة فيه.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>مسار المجلد (فارغ = الجذر)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>من الساعة (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>مجلد محلي</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>في انتظار توصيل الشاحن.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>في انتظار الاتصال بشبكة Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>لا يمكن أن يكون أحد المجلدين داخل الآخر.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>مزامنة جديدة</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>ملف تعريف مزامنة جديد</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>خارج الساعات المجدولة.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>الجهاز المطلوب ليس قريبًا.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>الصور والفيديوهات المسموح بها فقط؛ ولا يُحذف شيء من مكتبتك أبدًا.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>اسمح بالوصول إلى الصور من إعدادات النظام.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>الصور والفيديوهات</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>يحتوي هذا المجلد على بيانات التطبيق نفسه، ولا يمكن مزامنته.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>المزامنات الأخيرة</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>هل تريد إزالة ملف تعريف المزامنة هذا وفهرس تغييراته؟ ستبقى الملفات.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>بصمة الجهاز القريب المطلوب (اختياري)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>تشغيل الآن</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>تم التخطي</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>مزامنة في الاتجاهين</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>حتى الساعة (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>اختر مجلدين مختلفين للمصدر والوجهة، وساعات صالحة.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>إصدارات</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>عبر Wi-Fi فقط</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>الملفات المضافة</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>في أي وقت</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>مرة يوميًا</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>وجهة النسخ الاحتياطي</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>التكرار</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>كل ساعة</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>آخر نسخة احتياطية</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>لا توجد نسخة احتياطية بعد</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>أضف حسابًا سحابيًا أو خادم NAS أولًا.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>الصور</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>جارٍ النسخ الاحتياطي…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>اختر أولًا ما تريد نسخه احتياطيًا ومكان حفظه.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>مجلد الصور</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>ينسخ الصور والفيديوهات الجديدة أثناء فتح Tandelo. إيقاف هذه الميزة لا يحذف نسخك الاحتياطية.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>وقت اليوم</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>النسخ الاحتياطي التلقائي</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>الفيديوهات</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>مرة أسبوعيًا</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>ما يُنسخ احتياطيًا</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>نسخ مجلد</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>مجلد على هذا الجهاز</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>تم نسخ المجلد</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>نسخ إلى</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>لا توجد ملفات مستلمة</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>السماح بالوصول إلى جميع الملفات</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>لإرسال ملفات APK والمستندات أيضًا. يكتفي Tandelo بقراءتها.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>فعّله من إعدادات التلفزيون: التطبيقات &gt; إدارة التطبيقات المثبّتة &gt; Tandelo &gt; الأذونات.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>لا يوجد هنا ما يمكن إرساله.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>لا يعرض إصدار Android هذا إلا صور التطبيقات الأخرى وفيديوهاتها وموسيقاها.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>لم يُعثر على صور أو فيديوهات أو موسيقى على هذا التلفزيون.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>إرسال هذا المجلد</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>تخزين التلفزيون</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>تخزين USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>منتقي ملفات النظام</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>استخدام التحديد</translation>
    </message>
</context>
</TS>
