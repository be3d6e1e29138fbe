<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>فضاهای ابری من</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>خانه</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>صندوق دریافت</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>فضای ذخیره‌سازی شبکه</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>همگام‌سازی و پشتیبان‌گیری</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>اسناد</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>بارگیری‌ها</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>موسیقی</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>عکس‌ها</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>ویدئوها</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>هنوز انتقالی انجام نشده است</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>دستگاه‌های نزدیک</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>دریافت</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>دریافت فایل از دستگاهی در نزدیکی</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>انتقال‌های اخیر</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>ارسال فایل</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>فایل‌ها یا یک پوشه را انتخاب کنید</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>فایل‌ها را به‌صورت امن بین دستگاه‌هایتان به اشتراک بگذارید.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>بارگذاری در فضای ابری</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>خوش آمدید</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>دسترسی سریع</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>پوشه باز نشد.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>پوشهٔ فایل‌های دریافتی</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>پذیرفتن</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>در حال انتقال</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>لغو شد</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>تکمیل شد</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>ناموفق</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>موقتاً متوقف شده</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>موقتاً متوقف شده — در حال اتصال دوباره</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>در انتظار تأیید</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>در صف</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>رد کردن</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>رد شد</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>این پیوند را در مرورگری روی همین شبکه باز کنید. تا وقتی این پنجره باز است، پیوند کار می‌کند.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>ابتدا فایل‌هایی را برای اشتراک‌گذاری انتخاب کنید.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>این پیوند رمزگذاری نشده است. فقط در شبکه‌هایی که به آن‌ها اعتماد دارید از آن استفاده کنید.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>افزودن پیام</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>پیامی بنویسید</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>خواندن پیام</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>این پیام دیگر در دسترس نیست.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>توضیح</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>حالت‌های ارسال</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>اشتراک‌گذاری با پیوند</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>کسانی که Tandelo ندارند می‌توانند موارد انتخاب‌شده را در مرورگری روی همین شبکه بارگیری کنند.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>چند گیرنده</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>موارد انتخاب‌شدهٔ یکسان را یکی پس از دیگری به چند دستگاه می‌فرستد. موارد انتخاب‌شده حفظ می‌شوند.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>یک گیرنده</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>به یک دستگاه ارسال می‌کند. پس از تکمیل انتقال، موارد انتخاب‌شده پاک می‌شوند.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>در کلیپ‌بورد متنی برای ارسال وجود ندارد.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>فایل‌ها: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>حذف همه</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>اندازه: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>موارد انتخاب‌شده</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>حجم موارد انتخاب‌شده بیش از حد است.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>بستهٔ برنامه</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>انتخاب فایل‌ها</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>رسانه</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>حالت ارسال</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>چه چیزی می‌خواهید ارسال کنید؟</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>محتوای به اشتراک گذاشته‌شده اضافه نشد.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>هیچ فایل دریافتی از این نوع وجود ندارد</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>در انتظار فایل‌ها</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>جفت کردن</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>دستگاه پیدا نیست؟ Tandelo را روی آن دستگاه باز نگه دارید، اجازهٔ دسترسی به شبکهٔ محلی را بدهید و سپس بازخوانی کنید.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>شناسایی دستگاه‌ها هنوز در این نسخه فعال نیست.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Tandelo را روی دستگاه دیگری که به همان شبکهٔ Wi-Fi وصل است باز کنید.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>در حال جست‌وجوی دستگاه‌های نزدیک…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>برای دستگاه‌های نزدیک با نام {name} قابل مشاهده است</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>شناسایی دستگاه‌ها شروع نشد</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>مطمئن شوید Tandelo اجازهٔ استفاده از شبکهٔ محلی را دارد، سپس دوباره تلاش کنید.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>هیچ دستگاهی پیدا نشد</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>هنوز هیچ دستگاهی به علاقه‌مندی‌ها اضافه نشده است.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>علاقه‌مندی‌ها</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>اثر انگشت</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>هویت امن در دسترس نیست</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>این دستگاه را نمی‌توان در شبکه اعلام کرد، زیرا کلید امن آن ایجاد یا خوانده نشد.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>بازخوانی</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>به شبکهٔ محلی وصل نیست</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>به همان شبکهٔ Wi-Fi یا سیمی که دستگاه دیگر به آن وصل است متصل شوید. هات‌اسپات هم کار می‌کند.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>جفت نشده</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>دستگاه ناشناخته</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>در حال بررسی…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>عدم تطابق هویت</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>در دسترس</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>در دسترس نیست</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>این دستگاه</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>جفت شده</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>اثر انگشت‌های دو دستگاه را مقایسه کنید. فقط در صورتی جفت کنید که کاملاً یکسان باشند.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>یکسان‌اند — جفت کردن</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>با {name} جفت شد</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>در انتظار اثبات هویت این دستگاه…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>دستگاه دیگر می‌تواند این کد QR را اسکن کند تا این دستگاه را تأیید کند.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>جفت‌سازی با {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>لغو جفت‌سازی</translation>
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
        <translation>هشتگ</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>نشانی نامعتبر است.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>هیچ دستگاه Tandelo در این نشانی پاسخ نداد.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>این دستگاه: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>نشانی IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>وارد کردن نشانی</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>ممکن است Wi-Fi شما ترافیک بین دستگاه‌ها را مسدود کند (جداسازی نقطهٔ دسترسی یا جداسازی کلاینت). آن را در تنظیمات روتر خاموش کنید؛ این گزینه در شبکه‌های مهمان اغلب روشن است. VPN یا دیوار آتش نیز ممکن است Tandelo را مسدود کند (پورت {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>دستگاه‌ها نه یکدیگر را پیدا می‌کنند و نه به هم دسترسی دارند</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>همهٔ دستگاه‌ها را به همان Wi-Fi وصل کنید، Tandelo را روی آن‌ها باز نگه دارید و اجازهٔ دسترسی به شبکهٔ محلی را بدهید. همچنین می‌توانید نشانی دستگاه دیگر را وارد کنید. اگر موفق شد، آن را به علاقه‌مندی‌ها اضافه کنید.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>این دستگاه نمی‌تواند دستگاه‌های دیگر را پیدا کند</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>عیب‌یابی</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>پاک کردن تاریخچه</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>فهرست پاک می‌شود. فایل‌های دریافتی روی این دستگاه باقی می‌مانند.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>هر وضعیتی</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>دریافتی</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>ارسالی</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>تنظیمات پیشرفته</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>تغییر پوشه</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>نام دستگاه</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>نامی که به دستگاه‌های نزدیک نشان داده می‌شود</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>یک نام دستگاه معتبر وارد کنید.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>انتقال‌ها همیشه رمزگذاری می‌شوند</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>از این پوشه نمی‌توان استفاده کرد. پوشه‌ای درون «بارگیری‌ها» یا «اسناد» انتخاب کنید.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>مرکز راهنما</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>خط‌مشی حریم خصوصی</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>پشتیبانی از طریق ایمیل</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>شرایط استفاده</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo از هیچ سروری استفاده نمی‌کند. فایل‌های شما هرگز از زیرساخت Tandelo عبور نمی‌کنند.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>پذیرش خودکار از دستگاه‌های مورد اعتماد</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>فایل‌های دستگاه‌هایی که با آن‌ها جفت شده‌اید بدون پرسش ذخیره می‌شوند.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>توقف موقت دریافت</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>همهٔ انتقال‌های ورودی رد می‌شوند.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>پویانمایی‌ها</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>ظاهر</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>حریم خصوصی</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>سیستم</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>استفاده از پوشهٔ برنامه</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>استفاده از «بارگیری‌ها»</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>نسخهٔ {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>مشاهده مجوزها</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>افزودن سرور</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>ابتدا سرور دیگری اضافه کنید.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>سرور SMB 2/3، SFTP یا HTTPS WebDAV اضافه کنید.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>افزودن سرور</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>نام کاربری یا گذرواژه پذیرفته نشد.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>بایت</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>گواهی سرور مورد اعتماد نیست.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>گواهی سرور تغییر کرده است. پیش از اعتماد دوباره، سرور را ویرایش و گواهی را بررسی کنید.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>این دستگاه نمی‌تواند سرور را تأیید کند. اثر انگشت را با اثر انگشتی که روی سرورتان نمایش داده می‌شود مقایسه کنید. فقط همین گواهی پذیرفته خواهد شد.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>به این گواهی اعتماد می‌کنید؟</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>پوشهٔ ابری</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>ابتدا یک حساب ابری را متصل کنید.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>نام اتصال</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>کپی در سرور</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>اجازهٔ دسترسی به این پوشه یا فایل را ندارید.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>یافتن سرورها</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>بارگیری</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>ویرایش سرور</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>پوشه خالی است</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>عملیات کامل نشد.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>اثر انگشت SHA256 تأییدشدهٔ کلید میزبان</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>پیش از ذخیره، با یک منبع مورد اعتماد مقایسه کنید</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>از فضای ابری</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>میزبان یا نشانی IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>هویت سرور (اثر انگشت SSH) مطابقت ندارد. پیش از اتصال آن را تأیید کنید.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>اعتبارسنجی گواهی HTTPS الزامی است.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>فایل به‌طور کامل نرسید. دوباره تلاش کنید.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>نام، سرور، پورت، پوشهٔ اشتراکی یا اثر انگشت را بررسی کنید.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>انتخاب کلید خصوصی SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>کلید SSH خوانده نشد. فایل و عبارت عبور آن را بررسی کنید.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>عبارت عبور کلید (در صورت وجود)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>کلید SSH آماده است</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>گذرواژهٔ جدید (برای حفظ گذرواژهٔ فعلی خالی بگذارید)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>هیچ سرور SMB در این شبکه اعلام نشده است.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>هیچ سروری متصل نیست</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>گذرواژه را وارد کنید. با تغییر سرور یا کاربر، دوباره به آن نیاز است.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>پروتکل</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>این اتصال ذخیره‌شده حذف شود؟</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>مسیر ریشه (اختیاری)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>سرورهای ذخیره‌شده</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>جست‌وجو در این سرور</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>برخی پوشه‌ها جست‌وجو نشدند، بنابراین ممکن است برخی نتایج نمایش داده نشوند.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>سرورهای SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>اثر انگشت کلید میزبان SSH الزامی است.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>پوشهٔ اشتراکی SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 به امضا نیاز دارد؛ محتوای فایل‌ها رمزگذاری نمی‌شود. SMB 3 را ترجیح دهید.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>رمزگذاری و امضای SMB 3 الزامی است.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>فضای ذخیره‌سازی شبکه</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>اعتماد</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>دسترسی به سرور ممکن نشد. نشانی را بررسی کنید و مطمئن شوید سرور روشن است.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>نام کاربری</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>حساب‌های ابری</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>ابتدا یک حساب ابری دیگر را متصل کنید.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>کپی در فضای ابری</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>بارگیری / صدور</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>عملیات فایل</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>فایل‌ها</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>انتقال محلی در دسترس نیست.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>این نام قبلاً استفاده شده است.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>دسترسی به فضای ابری ممکن نشد. اتصال خود را بررسی و دوباره تلاش کنید.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>در این پوشه فایلی نیست.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>برای این حساب هیچ OneDrive پیدا نشد. یک بار با این حساب به onedrive.live.com وارد شوید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>اتصال به {provider} هنوز در این نسخه در دسترس نیست.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>هنوز در دسترس نیست</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>بازخوانی</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>حذف حساب</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>فضای ابری خودتان را مستقیماً از دستگاهتان متصل کنید. هیچ سرور Tandelo در کار نیست.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>ارسال به دستگاه</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>نشست منقضی شده است. برای اتصال دوباره، کارت ارائه‌دهنده را انتخاب کنید.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>فضای ذخیره‌سازی پر است.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>انتقال ابری</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>بارگذاری</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} استفاده‌شده</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>خودکار هنگام باز بودن برنامه</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>همگام‌سازی خودکار فقط وقتی Tandelo باز است اجرا می‌شود. دستگاه‌های گیرنده همچنان به تأیید نیاز دارند.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>از قبل در حال اجراست.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>لغو شد</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>اشتراک‌گذاری کلیپ‌بورد</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>فضای ابری</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>شناسهٔ پوشهٔ ابری (خالی = ریشه)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>تکمیل شد</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>کپی‌شده</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>ویرایش نمایهٔ همگام‌سازی</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>هیچ نمایهٔ همگام‌سازی وجود ندارد</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>یک پوشهٔ محلی، NAS، حساب ابری یا کتابخانهٔ عکس تلفن همراه انتخاب کنید.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>ناموفق بود</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>فایل‌های کپی‌نشده</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>یک فایل خوانده یا نوشته نشد.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>مسیر پوشه (خالی = ریشه)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>از ساعت (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>پوشهٔ محلی</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>در انتظار اتصال به شارژر.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>در انتظار Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>دو پوشه نمی‌توانند درون یکدیگر باشند.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>همگام‌سازی جدید</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>نمایهٔ همگام‌سازی جدید</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>خارج از ساعت‌های زمان‌بندی‌شده.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>توقف موقت</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>دستگاه لازم در نزدیکی نیست.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>فقط عکس‌ها و ویدئوهای مجاز؛ هرگز از کتابخانهٔ شما حذف نمی‌شوند.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>در تنظیمات سیستم اجازهٔ دسترسی به عکس‌ها را بدهید.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>عکس‌ها و ویدئوها</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>این پوشه داده‌های خود برنامه را نگه می‌دارد و قابل همگام‌سازی نیست.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>همگام‌سازی‌های اخیر</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>این نمایهٔ همگام‌سازی و فهرست تغییرات آن حذف شود؟ فایل‌ها حفظ می‌شوند.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>اثر انگشت دستگاه نزدیکِ لازم (اختیاری)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>اجرای فوری</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>نادیده گرفته شد</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>مبدأ</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>مقصد</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>همگام‌سازی دوطرفه</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>تا ساعت (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>پوشه‌های مبدأ و مقصد متفاوت و ساعت‌های معتبر انتخاب کنید.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>نسخه</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>فقط Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>فایل‌های افزوده‌شده</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>هر زمان</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>روزی یک بار</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>مقصد پشتیبان</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>تناوب</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>هر ساعت</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>آخرین پشتیبان‌گیری</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>هنوز پشتیبان‌گیری نشده است</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>ابتدا یک حساب ابری یا سرور NAS اضافه کنید.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>موقتاً متوقف شده</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>عکس‌ها</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>در حال پشتیبان‌گیری…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>ابتدا انتخاب کنید از چه چیزی و در کجا پشتیبان گرفته شود.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>هر 6 ساعت</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>پوشهٔ تصاویر</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>تا وقتی Tandelo باز است، عکس‌ها و ویدئوهای جدید را کپی می‌کند. با خاموش کردن آن، پشتیبان‌هایتان حفظ می‌شوند.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>زمان روز</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>پشتیبان‌گیری خودکار</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>ویدئوها</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>هفته‌ای یک بار</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>از چه چیزی پشتیبان گرفته شود</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>کپی پوشه</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>پوشه‌ای روی این دستگاه</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>پوشه کپی شد</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>کپی در</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>هیچ فایل دریافتی وجود ندارد</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>اجازهٔ دسترسی به همهٔ فایل‌ها</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>تا فایل‌های APK و اسناد هم ارسال شوند. Tandelo فقط آن‌ها را می‌خواند.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>آن را در تنظیمات تلویزیون روشن کنید: برنامه‌ها &gt; مدیریت برنامه‌های نصب‌شده &gt; Tandelo &gt; مجوزها.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>اینجا چیزی برای ارسال وجود ندارد.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>این نسخهٔ Android فقط عکس‌ها، ویدئوها و موسیقی برنامه‌های دیگر را نشان می‌دهد.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>هیچ عکس، ویدئو یا موسیقی‌ای روی این تلویزیون پیدا نشد.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>ارسال این پوشه</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>حافظهٔ تلویزیون</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>حافظهٔ USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>انتخابگر فایل سیستم</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>استفاده از موارد انتخاب‌شده</translation>
    </message>
</context>
</TS>
